# Doyun side story 1: the darkroom and why he stopped smiling.
bgm ch1
bg bg62_2
title: 도윤 이야기 — 암실의 빨간 불 // Doyun's Story — Red Light in the Darkroom
-: 촬영이 끝난 밤, 도윤이 암실 문을 열어 두었다. 들어오라는 뜻이었다. // After the shoot, Doyun leaves the darkroom door open. An invitation.
C 1_1
D1: 필름 현상, 본 적 있습니까. // Ever seen film being developed?
N2: 처음이에요. 빨간 불이 예쁘네요. // Never. The red light is pretty.
D8: 이 빛 아래에서는 아무것도 타지 않습니다. 그래서 좋아요. 실수해도 되는 빛이라서. // Nothing burns under this light. That's why I like it. It's a light that lets you make mistakes.
N4: 도윤 씨도 실수를 해요? // You make mistakes, Doyun?
D5: 예전에 잡지 표지를 찍었습니다. 모델이 웃지 않는다고, 편집장이 사진 속 입꼬리를 올려 버렸죠. // I used to shoot magazine covers. The model wouldn't smile, so the editor pushed the corners of her mouth up in the photo.
D5: 그 뒤로 한동안 사람을 못 찍었습니다. 제 사진 속 웃음이 진짜인지 알 수가 없어서. // After that, for a long time I couldn't photograph people. I couldn't tell if the smiles in my pictures were real.
N5: 그래서 늘 옷만 찍었구나... // So that's why you only ever shot clothes...
? "그럼 제 웃음은 진짜였어요" // "Well, my smile was real." -> real
? 말없이 인화지를 같이 흔든다 // Rock the print tray with him in silence -> quiet
= real
N2: 옥상에서 제 웃음은 진짜였어요. 그건 제가 보증해요. // On the rooftop, my smile was real. I can vouch for that.
D4: ...보증이라. // ...You vouch for it.
D2: 그럼 믿겠습니다. 보증인이 있으니까. // Then I'll believe it. Since I have a guarantor.
goto dark_end
= quiet
-: 그녀는 말없이 트레이를 함께 흔들었다. 약품 속에서 사진이 천천히 떠올랐다. // Without a word, she rocks the tray with him. In the chemicals, the picture slowly appears.
D7b: ...고맙습니다. 아무 말도 안 해 줘서. // ...Thank you. For not saying anything.
= dark_end
fx 16#0
-: 인화지 위로 떠오른 건, 옥상 빨랫줄 아래에서 웃는 그녀였다. // Rising on the paper: her, laughing under the rooftop washing lines.
D1: 이 사진은 아무도 손대지 않았습니다. 그래서 좋아요. // Nobody has touched this photo. That's why I like it.
N7b~: 빨간 불 때문일까. 도윤 씨 얼굴도 조금 빨개 보여. // Is it the red light? Doyun's face looks a little red too.
title: 도윤 이야기 1 — 끝 // Doyun's Story 1 — The End
