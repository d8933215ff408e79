# Doyun side story 2: a morning shoot in the park, and what he focuses on.
bgm ch1
bg bg80_13
fx 12#petals
title: 도윤 이야기 — 초점이 맞는 순간 // Doyun's Story — The Moment It's in Focus
-: 이른 아침, 안개가 걷히는 공원. 도윤이 처음으로 옷이 아닌 것을 찍자고 했다. // Early morning, the mist lifting in the park. For the first time, Doyun wants to shoot something other than clothes.
C <1_2
D2: 오늘은 옷 말고, 이 동네를 찍습니다. 당신이 좋아하는 곳을 알려 주세요. // Today we're not shooting clothes. We're shooting the neighbourhood. Show me the places you love.
N3: 그럼 첫 번째는 세탁소 간판! 두 번째는 이안 씨네 찌그러진 하트 라테! // Then first, the laundrette sign! Second, Ian's lopsided latte heart!
D6: 라테는 빼죠. // Let's skip the latte.
N6: 왜요! // Why!
D7b: ...사진에 한이안이 같이 나올 것 같아서. // ...Because Ian would end up in the picture.
sfx shutter
-: 셔터 소리가 골목 곳곳에 떨어진다. 계단, 빨랫줄, 낡은 재봉틀 가게 간판. // The shutter clicks fall all over the street. Stairs, washing lines, the worn sign of an old sewing shop.
D8: 당신이 좋아하는 건 다 오래된 것들이군요. // Everything you love is old.
N2: 오래 쓴 것들은 끝이 예쁘거든요. 닳아서 둥글어지니까. // Things used for a long time have pretty edges. They wear round.
D1: 한 장만 더. 이번엔 당신을 찍겠습니다. // One more. This time, I'll shoot you.
? 카메라를 똑바로 본다 // Look straight into the camera -> look
? 도윤의 카메라를 빼앗아 그를 찍는다 // Grab his camera and shoot him instead -> grab
= look
N2: 자요. 이번엔 도망 안 가요. // Here. I won't run away this time.
sfx shutter
D2: 초점이 맞았습니다. 처음부터 맞아 있었던 것 같지만. // It's in focus. I think it always was.
goto focus_end
= grab
N3: 잡았다! 이번엔 도윤 씨 차례예요! // Got it! Your turn, Doyun!
D4: 잠깐, 그건 비싼... // Wait, that's an expensive...
sfx shutter
fx 11#sparkle
D3: 하하... 초점이 다 나갔잖습니까. // Ha ha... it's completely out of focus.
N2: 그래도 웃고 있잖아요. 그럼 좋은 사진이죠. // But you're smiling. So it's a good photo.
= focus_end
fx 12#0
D1: 이 사진들로 작은 사진집을 만들까 합니다. 제목은... "헴라인이 있는 골목". // I'm thinking of making a small photo book from these. Title... "The Street Where Hemline Is."
N7b: 제목이 너무 좋아서 반칙이에요. // That title's so good it's cheating.
title: 도윤 이야기 2 — 끝 // Doyun's Story 2 — The End
