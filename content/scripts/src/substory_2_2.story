# Ian side story 2: the secret of his latte art.
bgm ch2
bg bg20_2
title: 이안 이야기 — 라테 아트의 비밀 // Ian's Story — The Secret of Latte Art
-: 평일 오후, 손님이 없는 카페. 이안이 그녀를 카운터 안으로 불렀다. // A quiet weekday afternoon at the cafe. Ian calls her behind the counter.
C <2_2
I2: 사장님, 오늘은 특별 수업. 라테 아트! // Boss, special lesson today. Latte art!
N3: 드디어 그 찌그러진 하트의 비밀을! // At last, the secret of the lopsided heart!
I6: 찌그러진 게 아니라 개성이에요. // It isn't lopsided. It has character.
I8: 우유는 높은 데서 천천히, 그다음에 가까이서 빠르게. 손목에 힘 빼고요. // Pour the milk slowly from high up, then fast and close. Loose wrist.
sfx cup_clink
-: 그녀의 첫 라테 위에는... 정체를 알 수 없는 모양이 떠 있었다. // On top of her first latte floats... a shape no one could identify.
N5: 이건... 뭐라고 해야 하지. // This is... what would you even call it.
I3: 감자네요. 아주 건강한 감자. // A potato. A very healthy potato.
? 한 번 더 도전한다 // Try again -> again
? 이안의 손을 잡고 같이 따른다 // Pour it together with Ian's hand over yours -> together
= again
N8: 한 번 더! 이번엔 하트다! // Once more! This time, a heart!
-: 두 번째 라테 위에는 조금 찌그러진 하트가 떠 있었다. // On the second latte floats a slightly lopsided heart.
I4: 어... 제 거랑 똑같이 찌그러졌네요. // Oh... it's lopsided exactly like mine.
goto latte_end
= together
I7b: 그, 그럼 손 좀... 실례할게요. // O-okay, then, your hand... excuse me.
-: 이안의 손이 그녀의 손 위에 겹쳐진다. 커피보다 따뜻하다. // Ian's hand closes over hers. It's warmer than the coffee.
fx 11#hearts
I7b: ...하트가 생각보다 크게 나왔네요. // ...The heart came out bigger than I expected.
= latte_end
fx 5#minicut_latte
I2: 비밀 알려 줄까요? 처음 사장님 라테에 그린 하트가 찌그러진 건... 긴장해서였어요. // Want to know the secret? The first heart I drew in your latte came out lopsided because... I was nervous.
N4: 긴장이요? 왜요? // Nervous? Why?
I7b: 창문으로 간판 칠하는 걸 한 시간 동안 봤거든요. 그 사람이 가게로 들어오니까 손이 떨려서. // I'd watched you paint that sign through the window for an hour. When you walked into my cafe, my hands shook.
title: 이안 이야기 2 — 끝 // Ian's Story 2 — The End
