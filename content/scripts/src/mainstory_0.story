# Prologue: she moves in above the laundrette and meets Ian.
npc bae 세탁소 사장님 / Mrs. Bae 86
npc mom 엄마 / Mom 85
bgm st_daily
bg bg30_13
sfx footsteps
title: 프롤로그 — 헴라인, 문을 열다 // Prologue — Hemline Opens Its Doors
-: 언덕 꼭대기까지 작은 가게들이 줄지어 선 골목. 세탁소 간판 위, 2층 창문 하나가 햇빛에 반짝인다. // A street of little shops climbs all the way up the hill. Above the laundrette sign, one second-floor window catches the sun.
N2: 여기야. 오늘부터 여기가 내 가게! // This is it. As of today, this is my shop!
N1~: 정확히는 세탁소 2층 월세 작업실이지만... 원래 시작은 다 이런 거잖아. // Technically it's a rented room over a laundrette... but that's how everything starts, right?
bae: 아이고, 새로 온 아가씨구나! 짐이 그게 다야? // Oh, you must be the new tenant! Is that all you brought?
N3: 네! 옷 상자 세 개랑 재봉틀 하나요. 이거면 충분해요! // Yes! Three boxes of clothes and one sewing machine. That's all I need!
bae: 재봉틀이 제일 무겁겠네. 계단 조심해. 우리 건물 계단이 좀 성질이 있거든. // The sewing machine must weigh a ton. Mind the stairs. They've got a temper, these stairs.
bg bg10_2
sfx knock
-: 삐걱이는 계단을 세 번 오르내린 끝에, 마지막 상자가 작업실 바닥에 내려앉았다. // Three trips up the creaking stairs later, the last box lands on the studio floor.
N5: 하아... 다리가 후들거려. 그래도 창문 하나는 끝내주네. // Phew... my legs are jelly. But that window is something else.
fx 6#item_sign
N2: 그리고 이거. 직접 깎고 칠한 간판. 가게 이름은... // And this. A sign I carved and painted myself. The shop's name is...
fx 11#sparkle
N3: "헴라인". 옷자락 끝단, 헴 라인. 옷은 끝마무리가 제일 중요하니까! // "Hemline." The very edge of a garment. Because clothes are only as good as their finish!
-: 간판의 바탕색을 아직 정하지 못했다. 붓을 든 손이 잠시 멈춘다. // She still hasn't decided on the sign's colour. The brush hovers.
? 산호색으로 칠한다 // Paint it coral -> coral
? 하얀 나무결을 그대로 둔다 // Leave the bare white wood -> white
= coral
N2: 산호색! 멀리서도 눈에 띄고, 보고 있으면 기분이 좋아지는 색. // Coral! It stands out from down the street, and it cheers you up just looking at it.
goto sign_done
= white
N1: 하얀 나무결 그대로. 옷이 주인공이니까 간판은 조용한 게 좋아. // Bare white wood. The clothes are the stars, so the sign can stay quiet.
= sign_done
sfx door_bell
N4: 어? 누구지? 아직 문 열지도 않았는데... // Huh? Who's that? I haven't even opened yet...
C <2_2
I3: 안녕하세요! 건너편 카페에서 왔어요. 이사 오셨다길래, 환영 커피! // Hi there! I'm from the cafe across the street. Heard someone moved in, so: welcome coffee!
N2: 와, 감사합니다! 이 동네 인심 좋네요. // Oh, thank you! This neighbourhood is so friendly.
I2: 아메리카노 하나에 사천오백 원입니다. // That'll be four thousand five hundred won for the americano.
fx 7#0
N4!: 돈 받는 거였어요?! // You're charging me?!
I3: 농담, 농담! 첫 잔은 공짜예요. 두 번째 잔부터 단골 가격. // Kidding, kidding! The first one's free. From the second, it's the regulars' price.
I1: 저는 한이안. 저 카페 바리스타고, 주말엔 기타 쳐요. 시끄러우면 말해요. 안 줄이겠지만. // I'm Ian. Barista over there, guitar on weekends. Tell me if I'm too loud. I won't stop, but tell me.
N3: 저는 Name(이)라고 해요. 여기서 옷 가게를 할 거예요. 인터넷 쇼핑몰이요! // I'm Name. I'm opening a clothes shop here. An online one!
I4: 오, 사장님이시구나. 그럼 이제부터 사장님이라고 불러야겠다. // Oh, so you're the boss. Then I'll call you Boss from now on.
N7b: 사, 사장님은 좀... 아직 주문도 하나 없는데. // B-Boss is a bit much... I don't even have one order yet.
I2: 그러니까 미리 불러 두는 거예요. 말이 씨가 된다잖아요. // That's why I'm starting early. Say it enough and it comes true.
I1: 그럼 사장님, 개업 축하해요. 커피 식기 전에 드세요! // Well then, Boss, congrats on opening. Drink it before it goes cold!
C -
sfx door_bell
N1~: 사장님이라니... 왠지 간지럽네. 그래도 싫지는 않아. // Boss, huh... It tickles a bit. I don't hate it, though.
fx 13#0
bg bg11_2
bgm st_night
-: 그날 밤. 정리를 마친 작업실에 재봉틀 불빛 하나만 남았다. // That night. The boxes are unpacked, and only the sewing lamp is still on.
chat open
mom: 우리 딸, 이사는 잘 했어? 밥은? // Did the move go okay, sweetheart? Have you eaten?
N: 응! 짐 다 풀었어. 밥은... 커피 마셨어. // Yep! All unpacked. Food... I had coffee.
mom: 커피는 밥이 아니야. // Coffee isn't food.
fx 9#talk_boxes
N: - // -
N: 이거 봐, 첫 재고! 다 내가 만든 거야. // Look, my first stock! I made every piece.
mom: 예쁘네. 할머니가 보셨으면 좋아하셨겠다. // They're lovely. Grandma would have loved them.
mom: 너무 무리하지 말고. 힘들면 언제든 전화해. // Don't overdo it. Call me any time it gets hard.
N: 걱정 마! 헴라인은 잘될 거야. 내가 그렇게 만들 거니까. // Don't worry! Hemline's going to make it. Because I'll make it make it.
chat close
N5~: ...할머니. 할머니 재봉틀, 제가 잘 쓸게요. // ...Grandma. I'll take good care of your sewing machine.
fx 12#petals
-: 창밖으로 골목의 불빛이 하나둘 꺼져 간다. 맞은편 카페의 간판만 늦게까지 켜져 있다. // One by one the lights go out along the street. Only the cafe sign across the way stays on late.
N2: 내일부터 진짜 시작이야. 헴라인, 잘 부탁해! // Tomorrow it starts for real. Hemline, let's do this!
fx 12#0
title: 헴라인이 문을 열었습니다 // Hemline is open for business
