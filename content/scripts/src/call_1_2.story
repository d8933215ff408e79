# Doyun video call: he shows her the golden hour from a rooftop.
bg bg90_2
bgm st_romance
sfx phone_vibe
video 1_2 open
-: 해 질 무렵, 도윤에게서 영상통화가 걸려 왔다. // At sunset, Doyun video calls.
D2: 카메라 돌리겠습니다. 보세요. // I'm flipping the camera. Look.
-: 화면 가득 주황빛 하늘. 그 아래로 그녀의 골목이 보인다. // The screen fills with an orange sky. Below it, her street.
D1: 하루에 20분. 모든 게 제일 예뻐 보이는 시간입니다. // Twenty minutes a day. The time when everything looks its best.
N3: 예쁘다... 도윤 씨는 이걸 매일 봐요? // It's beautiful... you see this every day?
D8: 혼자 보기 아까워서 전화했습니다. 이런 전화는 처음이라 어색하군요. // It seemed a waste to watch it alone, so I called. I've never made a call like this. It's awkward.
? "도윤 씨 얼굴도 보여 줘요" // "Show me your face too." -> face
? "다음엔 같이 봐요" // "Next time, let's watch it together." -> together
= face
N2: 이제 도윤 씨 얼굴도 보여 줘요. // Now show me your face too.
D7b: ...제 얼굴은 노을보다 못합니다. // ...My face is nothing compared to the sunset.
N3: 그건 제가 정해요. // I'll be the judge of that.
goto gold_end
= together
N2: 다음엔 같이 봐요. 화면 말고, 옥상에서. // Next time, let's watch it together. On the roof, not on a screen.
D2: ...내일 다섯 시 반. 늦지 마세요. // ...Tomorrow, half past five. Don't be late.
= gold_end
D1: 해가 집니다. 끊을게요. 오늘 빛, 당신한테 보여 줘서 좋았습니다. // The sun's going down. I'll hang up. I'm glad I got to show you today's light.
video close
N7b~: 20분짜리 노을보다 긴 통화였다. // The call lasted longer than the twenty-minute sunset.
