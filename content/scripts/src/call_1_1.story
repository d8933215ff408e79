# Doyun voice call: retouching at three in the morning.
bg bg11_2
bgm st_night
sfx phone_vibe
call 1_1 open
-: 새벽 세 시. 도윤에게서 전화가 왔다. // Three in the morning. Doyun is calling.
D1: 안 잡니까. 작업실 불이 켜져 있길래. // You're not asleep? Your studio light was on.
N4: 도윤 씨가 우리 작업실 불을 어떻게 봐요? // How can you see my studio light?
D8: 보정 중에 창밖을 보다가. 제 스튜디오 옥상에서 당신 창문이 보입니다. 아주 작게. // I looked outside while retouching. From my studio roof you can see your window. Very small.
N2: 뭐 보정해요? // What are you retouching?
D1: 당신 사진입니다. 그런데 고칠 데가 없어서, 한 시간째 보고만 있습니다. // Your photo. But there's nothing to fix, so I've just been staring at it for an hour.
? "그럼 이제 자요" // "Then go to sleep." -> sleep
? "저도 한 시간만 더 깨어 있을게요" // "I'll stay up one more hour with you." -> stay
= sleep
N3: 고칠 데가 없으면 이제 자요. 도윤 씨 눈 밑이 보정이 필요하겠어요. // If there's nothing to fix, go to sleep. It's the bags under your eyes that need retouching.
D3: 하하. 알겠습니다. 잘 자요. // Ha ha. All right. Good night.
goto call_end
= stay
N7b: 그럼 저도 한 시간만 더 깨어 있을게요. 전화 끊지 말고요. // Then I'll stay up one more hour too. Don't hang up.
D7b: ...아무 말 안 해도 됩니까. // ...Even if we don't say anything?
N2: 네. 재봉틀 소리 들려줄게요. // Yes. I'll let you listen to the sewing machine.
= call_end
call close
N2~: 전화를 끊은 뒤에도, 언덕 너머 창문 하나가 오래 켜져 있었다. // Even after the call, one window over the hill stays lit for a long time.
