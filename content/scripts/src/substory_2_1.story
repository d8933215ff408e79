# Ian side story 1: his weekend gig with four people in the audience.
bgm ch2
bg bg21_2
title: 이안 이야기 — 주말 공연 // Ian's Story — The Weekend Gig
-: 토요일 밤, 카페. 의자 여섯 개를 무대 앞에 놓았다. 관객은 넷. // Saturday night at the cafe. Six chairs in front of the "stage." Four people in the audience.
C <2_3
I3: 오늘 공연에 와 주신 관객 여러분, 감사합니다! 네 분이나! // Thank you, everyone, for coming to tonight's show! All four of you!
N3: 그중 하나는 세탁소 사장님이고, 하나는 사장님 고양이예요. // One of them is Mrs. Bae, and one is Mrs. Bae's cat.
I2: 고양이도 관객이에요. 제일 솔직한 관객. // The cat counts. The most honest audience there is.
sfx footsteps
-: 첫 곡. 이안이 코드를 잘못 잡았다. 고양이가 하품을 했다. // First song. Ian plays a wrong chord. The cat yawns.
I5: ...원래 이 곡은 이런 느낌이에요. 실험적인. // ...That's how this song is meant to sound. Experimental.
N3: 이안 씨, 손 떨려요? // Ian, are your hands shaking?
I8: 사실 저 무대 공포증 있어요. 밴드 멤버들도 다 떠나고, 이제 혼자라서. // Honestly, I have stage fright. The rest of the band left, and now it's just me.
? 맨 앞줄로 의자를 옮겨 앉는다 // Move your chair to the front row -> front
? 같이 박수로 박자를 맞춰 준다 // Clap along to keep the beat for him -> clap
= front
N2: 그럼 저만 봐요. 앞줄에 앉을게요. 관객이 한 명이라고 생각하고. // Then just look at me. I'll sit in the front row. Pretend there's only one person here.
I7b: ...그게 더 떨리는데요. // ...That makes it worse.
I2: 그래도 해 볼게요. 사장님 한 명을 위한 공연. // But I'll try. A show for an audience of one Boss.
goto gig_end
= clap
N3: 하나, 둘, 셋, 넷! 제가 드럼 할게요! // One, two, three, four! I'll be the drums!
I3: 하하! 사장님 박자 완전 틀렸어요! // Ha ha! Boss, your timing is completely off!
N6: 이안 씨 코드도 틀렸거든요! // So are your chords!
= gig_end
voice vo_i_06
I2: 이번 곡은 새로 쓴 거예요. 제목은 "건너편 간판". // This next one's new. It's called "The Sign Across the Street."
-: 두 번째 곡은 틀리지 않았다. 고양이도 끝까지 들었다. // He doesn't miss a note on the second song. The cat listens to the end.
fx 11#hearts
title: 이안 이야기 1 — 끝 // Ian's Story 1 — The End
