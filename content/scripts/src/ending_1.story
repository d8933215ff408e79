# Doyun's ending.
bgm st_romance
bg bg60_2
title: 도윤 엔딩 — 현상된 마음 // Doyun's Ending — Developed
-: 쇼가 끝나고 한 달 뒤. 도윤의 스튜디오 벽에 사진 한 장이 걸렸다. // A month after the show, one photo hangs on the wall of Doyun's studio.
C <1_2
D2: 런웨이 끝, 당신이 제 손을 잡은 순간입니다. 하람 씨가 찍었어요. 초점이 조금 나갔지만. // The moment you took my hand at the end of the runway. Haram took it. It's slightly out of focus.
N3: 도윤 씨가 초점 나간 사진을 걸다니, 세상이 바뀌었네요. // You, hanging an out-of-focus photo? The world has changed.
D8: 좋은 사진의 조건을 다시 생각해 봤습니다. // I've been rethinking what makes a good photo.
D1: 정확한 빛, 정확한 초점. 저는 늘 그것만 찍었어요. 그런데 이 사진이 제일 좋습니다. // Exact light, exact focus. That's all I ever used to shoot. And yet this is my favourite.
N7b: 왜요? // Why?
D7b: 제가 웃고 있어서요. 제가 웃는 얼굴을, 처음으로 남기고 싶었습니다. // Because I'm smiling in it. For the first time, I wanted to keep a picture of myself smiling.
fx 6#item_usb
D8: 그리고 이건 당신 몫입니다. 옥상 첫 촬영부터 오늘까지, 전부. // And this is for you. Everything from the first rooftop shoot to today.
N4: 이걸 다 저한테요? 필름은 남겨 두는 편이라면서요. // All of it? I thought you liked to keep your film.
gate 1#200 d_plain
D2: 그러니까 드리는 겁니다. 당신이 있는 곳에 두면, 제일 오래 남을 테니까. // That's why I'm giving it to you. Wherever you are is where it'll last the longest.
voice vo_d_04
D7b: 앞으로의 필름도 전부 당신 옆에 두고 싶습니다. 허락해 주시겠습니까. // I'd like to keep all my future film beside you, too. Will you allow me?
N7b: ...허락할게요. 초점이 좀 나가도. // ...I'll allow it. Even if the focus is a little off.
goto d_end
= d_plain
D2: 다음 컬렉션 촬영도 제가 합니다. 그다음도. 다른 사람한테 맡기지 마세요. // I'll shoot the next collection. And the one after. Don't give the job to anyone else.
N3: 평생 할인이에요? // Lifetime discount?
D3: 하하. 이안 씨한테 배운 말입니까. // Ha ha. Did Ian teach you that?
= d_end
clear
bg illust_1_2
fx 10#illust_1_2
-: 하얀 스튜디오의 빛 속에서, 도윤이 처음으로 셔터를 그녀에게 맡겼다. // In the white light of the studio, for the first time, Doyun hands her the shutter release.
sfx shutter
title: 도윤 엔딩 — 끝 // Doyun's Ending — The End
