# Episode 3: the rooftop shoot; the model cancels; she models; Doyun laughs.
npc model 모델 / Model 89
bgm st_daily
bg bg90_13
title: 3화 — 셔터 소리 // Episode 3 — The Sound of a Shutter
-: 토요일 오후 다섯 시 반. 옥상의 빨랫줄 사이로 해가 기울기 시작했다. // Saturday, half past five. The sun starts to lean between the rooftop washing lines.
C <1_8
D8: 조명 반사판은 저쪽. 빨래는 치우지 마세요. 그게 이 동네 색입니다. // Reflector over there. Leave the laundry. That's the colour of this neighbourhood.
N2: 네! 모델만 오면 바로 시작할 수 있어요. // Okay! We can start the moment the model arrives.
sfx phone_vibe
chat open
model: 죄송해요ㅠㅠ 갑자기 다른 촬영이 잡혀서 오늘 못 가요 // So sorry ㅠㅠ another shoot came up, I can't make it today
N: 네? 지금요? 촬영 30분 전인데요...! // What? Now? We start in thirty minutes...!
model: 정말 죄송합니다 다음에 꼭! // Really sorry, next time for sure!
chat close
N5: ...모델이 못 온대요. // ...The model can't come.
D1: 빛은 기다려 주지 않습니다. 20분 뒤면 끝이에요. // The light won't wait. Twenty minutes and it's gone.
N6: 하람 씨는 시험 기간이고, 이안 씨는 가게에... 아, 어떡하지! // Haram has exams, Ian's at the cafe... What do I do!
D8: 당신이 입으세요. // You wear it.
N4!: 제가요?! // Me?!
D1: 치수도 맞고, 옷을 제일 잘 아는 사람이고. 이유가 더 필요합니까. // It's your size, and you know the clothes better than anyone. Do you need more reasons?
? 눈 딱 감고 입는다 // Shut your eyes and put it on -> wear
? 얼굴은 안 나오게 해 달라고 한다 // Ask him to keep your face out of it -> noface
= wear
N8: ...좋아요. 헴라인을 위해서라면! // ...Fine. For Hemline!
goto shoot
= noface
N7b: 그럼... 얼굴은 안 나오게 찍어 주세요. // Then... please keep my face out of the shots.
D2: 옷이 주인공이니 괜찮습니다. 원하시면 얼굴은 빛 속에 숨겨 드리죠. // The clothes are the stars, so that's fine. If you like, I'll hide your face in the light.
= shoot
bgm st_romance
sfx shutter
D8: 어깨 힘 빼세요. 바람 부는 쪽을 보세요. // Relax your shoulders. Look into the wind.
sfx shutter
D6: 아니, 표정이 너무 딱딱합니다. 마라톤 결승선 통과하는 사람 같아요. // No, your expression is too stiff. You look like you're crossing a marathon finish line.
N6: 그렇게 말하면 더 굳잖아요! // Saying that makes it worse!
D1: 그럼 옷 얘기를 하세요. 이 원피스, 언제 처음 만들었습니까. // Then talk about the clothes. This dress. When did you first make it?
N1: 이거요? 할머니 재봉틀로 처음 완성한 옷이에요. 밑단을 세 번이나 뜯었죠. // This one? It's the first piece I finished on my grandmother's machine. I unpicked the hem three times.
N3: 세 번째에 할머니가 그러셨어요. "끝이 예뻐야 옷이 웃는다." 그래서 가게 이름도... // After the third time, Grandma said, "When the edge is pretty, the whole dress smiles." That's why the shop's called...
sfx shutter
fx 16#0
D4: ...지금. 그 얼굴. // ...That. That face, right now.
fx 11#sparkle
D3: 하하. 됐습니다. 방금 그게 카탈로그 표지예요. // Ha ha. That's it. That one's the catalogue cover.
clear
bg illust_1_1
fx 10#illust_1_1
-: 카메라 너머로 서도윤이 웃고 있었다. 처음 보는, 소년 같은 얼굴로. // Behind the camera, Doyun was laughing. A boyish face she'd never seen before.
N7b~: 저 사람... 웃을 수 있는 사람이었구나. // So he... can actually smile.
bg bg91_2
bgm st_night
C 1_2
-: 해가 지고, 옥상의 작은 전구들이 하나둘 켜진다. // The sun goes down and the little bulbs on the rooftop come on one by one.
D1: 보정해서 다음 주에 보내겠습니다. // I'll retouch them and send them next week.
N2: 정말 고마워요, 도윤 씨. 예산은... 약속한 대로 나눠서 꼭 드릴게요. // Thank you so much, Doyun. The fee... I'll pay it in parts like I promised.
gate 1#10 no_preview
D8: ...잠깐. 한 장만 보여 드리죠. // ...Wait. Let me show you one.
fx 5#minicut_cover
N4: 이게... 이게 제 원피스라고요? 빛이 옷 안에서 나오는 것 같아요. // This... this is my dress? It's like the light is coming from inside it.
D2: 옷이 좋으면 빛이 알아서 들어갑니다. 저는 문만 열어 줬어요. // When the clothes are good, the light finds its own way in. I just opened the door.
N7b~: 말수가 적은 사람이... 가끔 한마디를 하면 반칙이다. // A man of few words... and then once in a while he says something like that. Not fair.
= no_preview
D1: 그리고 하나 더. // And one more thing.
D8: 다음엔 모델을 두 명 섭외하세요. 한 명은 꼭 취소하니까. // Next time, book two models. One of them always cancels.
N3: 다음이요? 또 찍어 준다는 거예요? // Next time? So you'll shoot for me again?
D8: 그 원피스, 밑단을 세 번 뜯었다고 했죠. // You said you unpicked that hem three times.
D1: 저도 마음에 들 때까지 세 번은 찍는 편입니다. // I usually shoot three times before I'm satisfied, too.
D1: ...옷이 좋으면요. // ...If the clothes are good.
C -
N2: 헴라인 첫 카탈로그, 완성! 이제 진짜 가게 같다! // Hemline's first catalogue, done! Now it really feels like a shop!
