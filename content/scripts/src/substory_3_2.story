# Theo side story 2: the old mill where Kang Textiles began.
bgm ch3
bg bg40_2
title: 태오 이야기 — 할아버지의 방직 공장 // Theo's Story — Grandfather's Mill
-: 일요일 아침. 태오가 그녀를 데려간 곳은 시장 뒤편의 낡은 방직 공장이었다. // Sunday morning. Theo has brought her to an old mill behind the market.
C <3_1
T1: 강 텍스타일의 첫 공장입니다. 지금은 아무도 안 쓰죠. // The first factory of Kang Textiles. No one uses it now.
sfx footsteps
N4: 기계가 다 그대로 있네요. 먼지만 쌓이고. // The machines are all still here. Just covered in dust.
T5: 아버지는 이곳을 팔려고 합니다. 땅값이 올랐다고. // My father wants to sell it. The land's gone up in value.
T8: 저는... 아직 모르겠습니다. 여기서 짠 첫 원단이 오트밀색 린넨이었다는 것만 알아요. // I... don't know yet. All I know is that the first cloth woven here was oatmeal linen.
N4: 오트밀색 린넨? 그럼 시장에서 그 롤을 전부 사려고 했던 게... // Oatmeal linen? So when you tried to buy that whole roll at the market...
T7b: 할아버지 공장 원단과 제일 닮은 색이었습니다. 유치하죠. // It was the closest colour to the cloth from Grandfather's mill. Childish, I know.
? "이 공장, 다시 돌려요" // "Start this mill up again." -> restart
? "이 공장에서 헴라인 옷을 찍어요" // "Let's do a Hemline shoot here." -> shoot
= restart
N8: 팔지 말고 다시 돌려요. 작게라도. 헴라인이 첫 손님이 될게요. // Don't sell it. Start it up again, even just a little. Hemline will be your first customer.
T4: ...첫 손님이라. // ...The first customer.
T2: 당신은 늘 모든 걸 "처음"으로 만들어 버리는군요. // You always turn everything into a "first," don't you?
goto mill_end
= shoot
N3: 여기서 가을 컬렉션을 찍어요! 도윤 씨가 빛이 좋다고 할 거예요. // Let's shoot the autumn collection here! Doyun will say the light is perfect.
T6: 서도윤을 할아버지 공장에 들인다고요. // You want to bring Doyun Seo into my grandfather's mill?
T2: ...하지만 좋은 생각입니다. 사람들이 이곳을 다시 보게 될 테니까. // ...But it's a good idea. People would see this place again.
= mill_end
fx 6#item_linen
T1: 할아버지가 남긴 마지막 원단입니다. 이건 계약 없이 드리죠. 처음부터 당신 거였어야 했으니까. // This is the last cloth Grandfather left. I'll give it to you without a contract. It should have been yours from the start.
N7b: 태오 씨... 이거 받으면 울 것 같아요. // Theo... if I take this I think I'll cry.
T7b: 울지 마십시오. 손수건이 없습니다. ...아니, 있습니다. 이것도 린넨이군요. // Don't cry. I have no handkerchief. ...No, I do. Linen, as it happens.
title: 태오 이야기 2 — 끝 // Theo's Story 2 — The End
