# Haram side story 2: her graduation piece and her fear of showing it.
bgm ch4
bg bg11_2
title: 하람 이야기 — 졸업 작품 // Haram's Story — The Graduation Piece
-: 새벽 세 시, 작업실. 불 꺼진 줄 알았던 재봉틀 앞에 하람이 앉아 있다. // Three in the morning, the studio. Haram sits at the sewing machine she thought was switched off.
C 4_5
H5: 아, 사장님... 깨셨어요? 죄송해요, 열쇠 빌려 쓴다는 게 그만. // Oh, Boss... did I wake you? Sorry, I only meant to borrow the key.
N4: 하람 씨, 지금 몇 시인지 알아요? // Haram, do you know what time it is?
H5: 졸업 작품이요... 벌써 다섯 번째 다시 만들고 있어요. // My graduation piece... I'm making it for the fifth time.
fx 6#item_sketchbook
H8: 교수님이 그랬어요. 제 옷은 예쁜데, 제가 안 보인대요. 다른 사람 옷 같대요. // My professor said my clothes are pretty, but I'm not in them. They look like someone else's.
N1: 하람 씨가 안 보인다고요? // You're not in them?
H5: 저는 늘 남이 좋아할 밑단만 만들었나 봐요. 제가 좋아하는 게 뭔지 모르겠어요. // Maybe I only ever make the hems other people will like. I don't know what I like.
? 하람의 첫 스케치를 꺼내 보여 준다 // Show her the first sketch she ever drew for Hemline -> sketch
? 하람이 좋아하는 것을 하나씩 묻는다 // Ask her, one by one, what she loves -> ask
= sketch
N2: 이거 기억나요? 간판 보고 첫날 밤에 그렸다는 산호색 원피스. // Remember this? The coral dress you drew the first night you saw the sign.
H4: 그걸 아직 가지고 있어요? // You still have that?
N3: 이건 하람 씨가 좋아서 그린 거잖아요. 아무도 안 보여 줬던 거. 이게 하람 씨예요. // You drew this because you loved it. You never showed anyone. This is you.
goto grad_end
= ask
N2: 하람 씨가 좋아하는 거, 하나씩 말해 봐요. // Tell me the things you love, one at a time.
H8: ...바이어스 재단. 춤추는 밑단. 산호색. 세탁소 냄새. 사장님 작업실의 창문. // ...Bias cuts. Hems that dance. Coral. The smell of the laundrette. The window in your studio.
N3: 거 봐요. 다 있잖아요. 그걸 전부 한 벌에 넣으면 돼요. // See? It's all there. Put every one of them into a single piece.
= grad_end
H3: ...알 것 같아요. 여섯 번째는, 진짜 제 옷을 만들게요. // ...I think I get it. The sixth time, I'll make something that's really mine.
H7b: 그리고 완성되면... 제일 먼저 사장님한테 입혀 볼래요. // And when it's done... I want you to be the first to try it on.
fx 11#sparkle
N2~: 새벽 세 시의 재봉틀 소리가, 오늘따라 노래처럼 들렸다. // Tonight, the sound of a sewing machine at three in the morning sounds like a song.
title: 하람 이야기 2 — 끝 // Haram's Story 2 — The End
