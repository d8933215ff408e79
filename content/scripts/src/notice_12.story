# Preview of episode 12.
bgm st_night
bg bg62_2
title: 12화 미리 보기 // Episode 12 Preview
fx 16#0
sfx heartbeat
-: 붉은 안전등 아래, 인화지 위로 천천히 떠오르는 얼굴. // Under the red safelight, a face slowly rises on the paper.
C 1_7_1
D7b: 표지로는 안 썼습니다. 제가 가지려고. // We didn't use it for the cover. I wanted to keep it.
N7b~: 필름은 거짓말을 안 한다. 그럼... 이 사람 마음도? // Film doesn't lie. So... what about his heart?
title: 12화 「필름은 거짓말을 안 해」에서 계속 // Continued in Episode 12, "Film Doesn't Lie"
