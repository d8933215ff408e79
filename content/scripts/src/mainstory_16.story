# Episode 16: the invitation to the neighbourhood autumn show.
npc bae 세탁소 사장님 / Mrs. Bae 86
bgm st_daily
bg bg20_2
title: 16화 — 초대장 // Episode 16 — The Invitation
-: 가을. 카페 창가 자리에 두꺼운 봉투 하나가 놓여 있다. // Autumn. A thick envelope sits on the cafe's window table.
R 2_2
I2: 사장님 앞으로 온 거예요. 우체부 아저씨가 여기가 사장님 사무실인 줄 알더라고요. // It's for you, Boss. The postman thinks this is your office.
N3: 틀린 말은 아니네요. // He's not wrong.
fx 5#minicut_invitation
N4: "언덕 골목 가을 패션쇼에 헴라인을 초대합니다." ...패션쇼?! // "Hemline is invited to the Hill Street Autumn Fashion Show." ...A fashion show?!
I3: 우와! 우리 동네 가게들이 매년 하는 거잖아요. 작년엔 빵집이 빵 모양 모자를 냈어요. // Whoa! The one the local shops put on every year. Last year the bakery showed hats shaped like bread.
N5: 런웨이라니... 헴라인은 아직 쇼핑몰인데. 옷 일곱 벌 올리는 것도 벅찬데. // A runway... Hemline's still just an online shop. Seven pieces is already a stretch.
? 당장 참가 신청을 한다 // Sign up on the spot -> signup
? 팀원들에게 먼저 물어본다 // Ask the team first -> askteam
= signup
N8: 아니야. 해 볼래요. 할머니라면 "끝단을 보여 줄 기회"라고 했을 거예요. // No. I'll do it. Grandma would've called it "a chance to show off the hem."
I3: 그래야 우리 사장님이지! // That's my Boss!
goto invited
= askteam
N1: 혼자 정할 일이 아니에요. 다들 같이 만든 옷이니까. // This isn't mine to decide alone. We all made these clothes together.
I2: 그럼 물어볼 것도 없겠네요. 제 대답은 "좋아요". // Then there's nothing to ask. My answer is "yes."
= invited
sfx notify
chat open
N: 여러분! 헴라인이 가을 패션쇼에 초대받았어요! // Everyone! Hemline has been invited to the autumn fashion show!
D: 촬영은 제가 합니다. 다른 사람한테 맡기지 마세요 // I'll shoot it. Don't give the job to anyone else
I: 음악은 제가! 밴드 드디어 무대 선다! // And I've got the music! The band finally gets a stage!
T: 원단이 필요하면 말하세요. 이번엔 조건 없습니다 // If you need fabric, say so. No conditions this time
fx 9#talk_fabric
T: - // -
H: ... // ...
H: 저 지금 심장이 너무 뛰어서 타자를 못 치겠어요 // My heart's pounding so hard I can't type
chat close
R -
fx 13#0
bg bg11_2
bgm st_night
sfx phone_vibe
video 4_5 open
-: 밤늦게, 하람에게서 영상통화가 걸려 왔다. // Late at night, Haram video calls.
H5: 사장님... 저 못 하겠어요. // Boss... I don't think I can do this.
N4: 하람 씨, 무슨 일이에요? 울어요? // Haram, what's wrong? Are you crying?
H5: 런웨이 옷은 멀리서 보는 옷이잖아요. 밑단이 안 보이면, 제 옷은 그냥 평범한 옷이에요. // Runway clothes are seen from far away. If no one can see the hem, my clothes are just ordinary clothes.
N8: 그럼 밑단이 보이게 만들면 되죠. // Then we make the hem something you can see.
H4: ...네? // ...What?
N3: 걸을 때마다 밑단이 춤추게. 바이어스로. 멀리서도 보이게! // Make it dance with every step. Cut on the bias. So you can see it from the back row!
H8: 걸을 때마다... 춤추는 밑단... // Dancing with every step... a hem that dances...
gate 4#30 no_haram_call
H7b: 사장님은 알아요? 제가 처음 스커트 사러 갔던 날, 사실 세 번이나 문 앞에서 돌아섰어요. // Do you know, Boss? The day I came to buy the skirt, I actually turned around at your door three times.
H2: 네 번째에 문을 두드린 게, 제일 잘한 일이에요. // Knocking on the fourth try is the best thing I've ever done.
N7b: ...나도요. 하람 씨가 문 두드려 준 게. // ...Me too. I'm glad you knocked.
= no_haram_call
H3: 지금 바로 패턴 그릴게요! 끊을게요! // I'm going to draw the pattern right now! Bye!
N4: 하람 씨, 지금 새벽 한 시... // Haram, it's one in the morning...
video close
N3~: 하람 씨는 저렇게 말하고 밤새 그리겠지. 나도 자면 안 되겠다. // She says that, and she'll draw all night. I'd better not sleep either.
sfx sewing
-: 그날 밤, 골목에는 재봉틀 소리가 두 군데서 들렸다. 세탁소 2층과, 언덕 너머 작은 자취방에서. // That night two sewing machines hum on the hill: one above the laundrette, one in a tiny flat over the rise.
fx 6#item_ticket
N2~: 초대장 안에 들어 있던 입장권 한 장. 맨 앞줄은 엄마 자리로 해야지. // One admission ticket came with the invitation. The front row goes to Mom.
bae: (아래층에서) Name(이)가 패션쇼에 나간다며? 세탁은 공짜로 해 줄게! // (from downstairs) Name, I hear you're in the fashion show? Your laundry's on the house!
N3!: 사장님, 벌써 아셨어요?! // Mrs. Bae, you know already?!
bae: 이 골목에 비밀은 없어. 건너편 총각이 벌써 동네방네 다 말하고 다녔다고. // There are no secrets on this street. The lad across the road has already told the whole neighbourhood.
N6: 이안 씨이이! // IAN!
-: 건너편 카페 창문 너머로, 이안이 두 손을 흔들고 있었다. // Through the cafe window across the street, Ian is waving with both hands.
