# Episode 18: the show; who stands beside her at the end of the runway.
npc mc 사회자 / MC 89
npc mom 엄마 / Mom 85
npc sm 진행 요원 / Stage Manager 89
npc rep 기자 / Reporter 89
bgm st_tension
bg bg102_2
title: 18화 — 헴라인 런웨이 // Episode 18 — Hemline on the Runway
-: 쇼 시작 30분 전, 무대 뒤. 거울마다 전구가 둥글게 빛난다. // Thirty minutes before the show, backstage. Bulbs glow in a ring around every mirror.
sfx phone_vibe
chat open
mom: 맨 앞줄에 앉았어. 세탁소 사장님이랑 같이. 사진 찍을 거야! // I'm in the front row. With Mrs. Bae. I'm taking photos!
N: 엄마, 플래시는 끄고 찍어요! // Mom, turn off the flash!
mom: 할머니도 보고 계실 거야 // Grandma is watching too, you know
chat close
N5~: ...응. 할머니, 보고 계세요? 헴라인이 무대에 서요. // ...Yeah. Grandma, are you watching? Hemline's on a stage.
L <2_2_0_202
C <3_1_0_302
R <1_1_0_102
I3: 사장님! 어때요, 저? 무대 체질이죠? // Boss! How do I look? Born for the stage, right?
T8: 넥타이가 삐뚤어졌습니다, 한이안. 아니, 그건 원래 그런 디자인인가. // Your tie is crooked, Ian. Or is it meant to be like that?
D1: 둘 다 움직이지 마세요. 무대 뒤 사진도 필요합니다. // Both of you, hold still. We need backstage shots too.
sfx shutter
clear
C >4_8_0_402
H8: 사장님, 이리 와요. 마지막 한 땀이요. // Boss, come here. The last stitch.
sfx sewing
-: 하람이 그녀의 원피스 밑단에 마지막 바늘을 넣는다. 할머니의 바늘꽂이에서 뽑은 바늘로. // Haram puts the last stitch into the hem of her dress, with a needle from Grandma's pincushion.
H2: 끝. 이제 밑단이 춤출 거예요. // Done. Now the hem will dance.
sm: 헴라인, 스탠바이! // Hemline, stand by!
fx 13#0
bg bg101_13
bgm st_show
clear
sfx crowd
mc: 다음 순서는 우리 언덕 골목의 새 식구, 온라인 쇼핑몰 헴라인입니다! // Next up, the newest family on our hill: the online shop Hemline!
fx 12#confetti
C +2_3_0_202
-: 첫 번째는 이안. 객석의 단골들이 이름을 부르자, 이안은 결국 런웨이 끝에서 기타 치는 시늉을 했다. // First comes Ian. When his regulars in the audience shout his name, he can't resist miming a guitar solo at the end of the runway.
I3: 여러분, 헴라인! 커피는 건너편에서! // Everyone, Hemline! Coffee's across the street!
C -
C +1_1_0_102
-: 두 번째는 도윤. 늘 카메라 뒤에 있던 사람이 빛 한가운데를 걷는다. 표정 하나 없이, 그런데 이상하게 따뜻하게. // Second is Doyun. The man who always stood behind the camera walks into the middle of the light. Expressionless, and somehow warm.
C -
C +3_8_0_302
-: 세 번째는 태오. 와인색 턱시도의 옷자락이 바이어스 재단을 따라 흐른다. 그는 정확히 연습보다 두 배 천천히 걸었다. // Third is Theo. The hem of his wine-red tuxedo flows along the bias cut. He walks exactly twice as slowly as in rehearsal.
C -
C +4_7_1_402
-: 네 번째는 하람. 모델이 아니라 디자이너로. 무대에 서자마자 안경을 고쳐 쓰며 꾸벅 인사를 한다. // Fourth is Haram, not as a model but as the designer. The moment she steps out she pushes her glasses up and gives a little bow.
H7b: 헴라인의... 디자이너 유하람입니다! // I'm Haram Yoo... Hemline's designer!
fx 11#hearts
sfx applause
C -
mc: 그리고 마지막으로, 헴라인의 대표 FullName! // And finally, Hemline's founder, FullName!
C <5_2_0_502
fx 15#0
N8~: 한 걸음. 두 걸음. 걸을 때마다 밑단이 춤을 춘다. // One step. Two steps. With every step, the hem dances.
N2~: 언덕을 오르던 첫날. 세탁소 계단. 노란 우산. 필름 속 날짜. 김밥 서른 줄. 이백 통의 편지. // The first day up the hill. The laundrette stairs. The yellow umbrella. The dates on the film. Thirty gimbap rolls. Two hundred letters.
fx 7#0
N3!: 헴라인입니다! // This is Hemline!
sfx applause
mc: 피날레입니다! 대표님, 함께 인사할 분을 무대로 불러 주세요! // It's the finale! Please call the person you'd like to take your bow with!
N7b~: 런웨이 끝, 내 옆에 서 줄 사람은... // At the end of the runway, the person I want beside me is...
? 도윤의 손을 잡는다 // Take Doyun's hand -> final_d
? 이안의 손을 잡는다 // Take Ian's hand -> final_i
? 태오의 손을 잡는다 // Take Theo's hand -> final_t
? 하람의 손을 잡는다 // Take Haram's hand -> final_h
= final_d
L <1_4_0_102
D4: 저를 부른 겁니까. 카메라는 어쩌고. // You called me? What about the camera?
gate 1#60 final_d_end
D2: ...좋습니다. 오늘 제일 좋은 사진은, 아무도 못 찍겠네요. 제가 여기 있으니까. // ...All right. No one will get today's best photo, then. Because I'm standing in it.
voice vo_d_03
D7b: 당신 옆이 제일 빛이 좋습니다. 처음부터 그랬어요. // The light is best beside you. It always has been.
= final_d_end
D1: 인사합시다. 셋에 맞춰서. // Let's bow. On three.
goto bow
= final_i
L <2_4_0_202
I4: 저요?! 진짜요?! // Me?! Seriously?!
gate 2#60 final_i_end
I7b: 약속했잖아요. 무대 끝에서 손 한 번만. ...근데 한 번으로 끝낼 생각은 없어요. // You promised. Once, at the end of the runway. ...I'm not planning to stop at once, though.
voice vo_i_04
I2: 사장님. 나, 사장님 창문을 매일 봤어요. 이제는 옆에서 볼래요. // Boss. I looked at your window every day. Now I want to look from right beside you.
= final_i_end
I3: 자, 인사해요! 하나, 둘! // Okay, bow! One, two!
goto bow
= final_t
L <3_4_0_302
T4: ...나를? 한이안도, 서도윤도 아니고? // ...Me? Not Ian, not Doyun?
gate 3#60 final_t_end
T7b: 이건 계약으로는 살 수 없는 자리군요. 처음 알았습니다. 갖고 싶은 게 살 수 없는 것이라는 걸. // This is a place no contract could buy. I've only just learned it: the one thing I want isn't for sale.
voice vo_t_02
T2: 헴라인 옆자리, 평생 계약하고 싶습니다. 조건은 당신이 정하세요. // I'd like a lifetime contract for the place beside Hemline. You set the terms.
= final_t_end
T1: 인사하죠. 이번엔 너무 빨리 걷지 않겠습니다. // Let's bow. I won't walk too fast this time.
goto bow
= final_h
L <4_4_0_402
H4: 저, 저요? 저는 무대 뒤에서... // M-me? But I'm supposed to be backstage...
gate 4#60 final_h_end
H7b: 사장님 옆이라면... 무섭지 않아요. 처음 문을 두드렸을 때부터, 사장님 옆은 늘 따뜻했어요. // If it's next to you... I'm not scared. Ever since I first knocked on your door, it's always been warm beside you.
voice vo_h_02
H2: 앞으로도 사장님 옷의 마지막 한 땀은 전부 제가 할래요. 평생이요. // From now on, I want to sew the last stitch of every piece you make. For the rest of my life.
= final_h_end
H3: 인사해요, 사장님. 밑단이 제일 예쁘게 보이게! // Let's bow, Boss. So the hem looks its very best!
= bow
sfx applause
clear
bg illust_5_1
fx 10#illust_5_1
-: 런웨이 끝, 다섯 사람이 나란히 고개를 숙인다. 박수 소리가 언덕 골목 끝까지 울려 퍼졌다. // At the end of the runway, five people bow side by side. The applause carries all the way down the hill.
bg bg101_2
fx 12#0
rep: 헴라인 대표님, 한 말씀 부탁드립니다! // A few words from Hemline's founder, please!
N2: 옷은 끝마무리가 제일 중요해요. 그런데 오늘 알았어요. 끝은, 또 다른 시작이라는 걸. // With clothes, the finish matters most. But today I learned that every finish is another beginning.
N3: 헴라인은 계속됩니다. 이 골목에서, 이 사람들이랑! // Hemline goes on. On this street, with these people!
title: 헴라인 — 메인 스토리 완결 // Hemline — The Main Story Is Complete
