# Haram side story 1: basting stitches and a first fitting on the heroine.
bgm ch4
bg bg70_2
title: 하람 이야기 — 시침질 // Haram's Story — Basting Stitches
-: 과제 마감 전날 밤, 디자인 학교 작업실. 하람에게 급한 부탁이 있었다. // The night before a deadline, in the design school workroom. Haram has an urgent favour to ask.
C <4_7_1
H7b: 사장님, 가봉 모델 좀 해 주세요. 마네킹은 숨을 안 쉬어서 옷이 안 살아요. // Boss, could you be my fitting model? Dress forms don't breathe, so the clothes don't come alive.
N3: 그럼요! 숨은 자신 있어요. // Of course! Breathing is my speciality.
sfx sewing
-: 굵은 실로 성글게 시침질한 원피스가 그녀에게 입혀진다. 핀이 수십 개 꽂혀 있다. // A dress loosely basted with thick thread goes on her, bristling with dozens of pins.
H8: 움직이지 마세요. 숨은 쉬되, 움직이지는 말고요. // Don't move. Breathe, but don't move.
N5: 그거 어려운 주문인데요... // That's a tough request...
H1: 시침질은 임시 바느질이에요. 나중에 다 뽑아 버려요. 그런데 이게 제일 중요해요. // Basting is temporary stitching. It all gets pulled out in the end. But it's the most important part.
N4: 뽑아 버릴 건데 왜 제일 중요해요? // If it gets pulled out, why is it the most important?
H2: 옷이 어디로 가고 싶은지, 시침질할 때 알 수 있거든요. 사람이랑 똑같아요. // Because basting is when you find out where the garment wants to go. Same as people.
? "그럼 하람 씨는 어디로 가고 싶어요?" // "So where do you want to go, Haram?" -> where
? 가만히 숨만 쉰다 // Just keep breathing, very still -> still
= where
N2: 그럼 하람 씨는 어디로 가고 싶어요? // So where do you want to go, Haram?
H4: 저, 저요? // M-me?
H7b: ...사장님 가게요. 헴라인 옷장 안으로. // ...Your shop. Into Hemline's wardrobe.
goto baste_end
= still
-: 그녀는 숨만 쉬며 가만히 서 있었다. 하람의 손끝이 아주 조심스럽게 어깨선을 따라간다. // She stands perfectly still, just breathing. Haram's fingertips trace the shoulder line with great care.
H2: ...사장님은 숨 쉬는 모양도 예뻐요. 옷이 좋아해요. // ...Even the way you breathe is pretty, Boss. The dress likes it.
= baste_end
fx 11#sparkle
H3: 다 됐어요! 이 옷은 사장님 몸이 알려 준 대로 갈 거예요. // All done! This dress will go wherever your body told it to.
N3: 그럼 저도 공동 디자이너네요? // Then I'm the co-designer, right?
H6: 그건 안 돼요. 라벨에 이름 두 개는 너무 길어요. // No way. Two names on the label is too long.
title: 하람 이야기 1 — 끝 // Haram's Story 1 — The End
