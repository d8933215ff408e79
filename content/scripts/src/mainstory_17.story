# Episode 17: rehearsal chaos; the four of them must walk; a quiet talk in the night park.
npc sm 진행 요원 / Stage Manager 89
npc model 모델 / Model 89
bgm st_comic
bg bg100_13
title: 17화 — 리허설 // Episode 17 — Rehearsal
-: 쇼 하루 전, 텅 빈 런웨이. 의자 이백 개가 줄지어 기다리고 있다. // The day before the show. An empty runway, with two hundred chairs lined up and waiting.
sm: 헴라인 리허설 10분 뒤입니다! 모델분들 준비됐나요? // Hemline rehearses in ten minutes! Are your models ready?
N4: 모델이... 아직 한 명도 안 왔는데... // The models... none of them are here yet...
sfx phone_vibe
chat open
model: 죄송해요, 독감이 유행이라 저희 셋 다 못 가요 ㅠㅠ // So sorry, there's a flu going round and none of the three of us can make it ㅠㅠ
N: 셋 다요...? // All three of you...?
chat close
N5: 도윤 씨 말이 맞았어. 모델은 꼭 취소해. 그런데 세 명 다라니. // Doyun was right. A model always cancels. But all three?
L <2_4
C <4_5
R <1_8
I4: 모델이 없으면... 누가 입어요? // No models... so who wears the clothes?
D8: 치수가 맞는 사람이 입으면 됩니다. 예전처럼. // Whoever fits. Like last time.
H8: 원피스는 Name 사장님 치수예요. 그리고 남성복 세 벌은... // The dresses are the Boss's size. And the three menswear pieces...
-: 모두의 시선이 천천히 서로를 향했다. // Slowly, everyone's eyes turn to each other.
H8: 도윤 씨 치수. 이안 씨 치수. 그리고... 태오 씨 치수. // Doyun's size. Ian's size. And... Theo's size.
I4!: 우리가 모델이라고요?! // WE'RE the models?!
fx 13#0
bg bg102_2
bgm st_daily
clear
C 3_6
T6: 나는 안 합니다. 강 텍스타일 후계자가 동네 런웨이를 걷다니. // I refuse. The heir of Kang Textiles, walking a neighbourhood runway.
N8: 그 옷, 태오 씨가 변호사비 대신 달라고 한 가을 컬렉션 첫 벌이에요. // That's the first autumn piece. The one you asked for instead of your legal fees.
T7b: ...한 번만 걷겠습니다. // ...I'll walk once.
L 1_7_1
D7b: 저는 카메라 뒤에 있는 사람인데요. // I'm someone who stands behind the camera.
H3: 도윤 씨 사진은 제가 찍어 드릴게요! 연습했어요! // I'll take your photos, Doyun! I've been practising!
D6: ...그게 더 무섭습니다. // ...That's even scarier.
R 2_3
I3: 저는 좋아요! 무대는 익숙하니까. 기타 없이 서는 건 처음이지만. // I'm in! I'm used to the stage. First time without a guitar, though.
sfx footsteps
-: 리허설은 엉망이었다. 이안은 박자에 맞춰 걷다 춤을 췄고, 도윤은 조명 위치를 고쳤고, 태오는 너무 빨리 걸었다. // The rehearsal is a mess. Ian starts dancing to the beat, Doyun keeps fixing the lights, and Theo walks far too fast.
sm: 다들 좋아요! ...아마도요! 내일 저녁 일곱 시에 봬요! // Great, everyone! ...Probably! See you tomorrow at seven!
fx 13#0
bg bg81_13
bgm st_romance
clear
-: 리허설이 끝난 밤, 언덕 공원. 내일이면 모든 게 정해진다. // The night after rehearsal, the hill park. Tomorrow, everything will be decided.
N1~: 잠이 안 와. 누군가와 조금 이야기하고 싶어. // I can't sleep. I want to talk to someone for a while.
? 벤치에 앉은 도윤에게 간다 // Go to Doyun on the bench -> park_d
? 그네를 타는 이안에게 간다 // Go to Ian on the swings -> park_i
? 전망대에 선 태오에게 간다 // Go to Theo at the lookout -> park_t
? 가로등 아래 하람에게 간다 // Go to Haram under the street lamp -> park_h
= park_d
C <1_1
D1: 못 잡니까. 저도요. // Can't sleep? Me neither.
D8: 내일은 처음으로 카메라 앞에 섭니다. 그런데 이상하게 안 무섭네요. // Tomorrow, for the first time, I'll stand in front of the camera. Strangely, I'm not scared.
gate 1#40 park_d_end
D7b: 당신이 보고 있을 테니까. 당신 눈이 제일 정확한 렌즈라서. // Because you'll be watching. Your eyes are the most honest lens I know.
N7b: 도윤 씨는 가끔 사진보다 말이 더 예뻐요. // Sometimes your words are even prettier than your photos.
= park_d_end
D2: 들어가세요. 내일 좋은 빛 속에서 봅시다. // Go on home. I'll see you tomorrow, in good light.
goto park_end
= park_i
C <2_2
I2: 사장님도 못 자요? 그네 타요. 그네는 걱정을 멀리 날려 줘요. // Can't sleep either, Boss? Have a swing. Swings fling your worries away.
I8: 사실 저 무서워요. 기타 없이 무대에 서는 거. 손을 어디에 둬야 할지 모르겠어요. // Honestly, I'm scared. Being on stage without my guitar. I don't know what to do with my hands.
gate 2#40 park_i_end
I7b: 그러니까 내일, 무대 끝에서 사장님 손 한 번만 잡아도 돼요? 그럼 안 떨릴 것 같은데. // So tomorrow, at the end of the runway, can I hold your hand just once? I don't think I'd shake then.
N7b: ...한 번만이에요. // ...Just once.
= park_i_end
I3: 자, 한 번 더 밀어 줄게요! 걱정아, 멀리 가라! // Here, one more push! Worries, fly away!
goto park_end
= park_t
C <3_1
T1: 여기서 보면 당신 골목이 보입니다. 처음 사무실 창문으로 봤을 땐 장난감 같았는데. // You can see your street from here. From my office window it looked like a toy.
T2: 지금은 아닙니다. 저기 사람이 살고, 옷을 만들고, 김밥을 먹죠. // Not any more. People live there, make clothes, eat gimbap.
gate 3#40 park_t_end
T7b: 내일 걷는 건 당신 옷을 위해서입니다. 그리고... 당신을 위해서. 이건 계약서에 없는 조항입니다. // Tomorrow I walk for your clothes. And... for you. That clause isn't in any contract.
N7b: 태오 씨, 그런 말은 계약서보다 무서워요. // Theo, saying things like that is scarier than any contract.
= park_t_end
T1: 데려다주죠. 오늘은 걸어서. // I'll walk you home. On foot, tonight.
goto park_end
= park_h
C <4_8
H8: 사장님. 저 내일 무대 뒤에서 옷 고치느라 바쁠 거예요. 그래서 지금 말할게요. // Boss. Tomorrow I'll be busy fixing clothes backstage. So I'll say it now.
H2: 헴라인 덕분에 제 옷이 무대에 서요. 혼자였으면 평생 서랍 속에 있었을 거예요. // Thanks to Hemline, my clothes get to walk a stage. On my own they'd have stayed in a drawer forever.
gate 4#40 park_h_end
H7b: 그리고... 제 마지막 한 땀은, 사장님 원피스에 할 거예요. 제일 예쁜 밑단으로. // And... my very last stitch tomorrow goes into your dress. The prettiest hem I've ever sewn.
N7b: 그 밑단, 평생 안 뜯을게요. // I'll never unpick that hem. Not ever.
= park_h_end
H3: 그럼 저 먼저 갈게요! 실 사러 가야 돼요! 밤 열한 시지만! // I'm off, then! I need to buy thread! Even though it's eleven at night!
= park_end
clear
fx 12#petals
-: 밤바람에 낙엽이 흩날린다. 내일은 헴라인의 첫 런웨이다. // Leaves scatter in the night wind. Tomorrow is Hemline's first runway.
N8: 좋아. 끝까지 예쁘게. 끝단까지. // Okay. Beautiful to the very end. Right down to the hem.
fx 12#0
