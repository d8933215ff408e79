# Haram voice call: checking measurements, and something she forgot to say.
bg bg10_2
bgm st_daily
sfx phone_vibe
call 4_7 open
-: 하람에게서 전화가 왔다. // Haram is calling.
H7: 사, 사장님! 급해요! 치수 확인 좀 해 주세요! // B-Boss! It's urgent! I need to check some measurements!
N3: 진정해요. 뭐부터 재요? // Calm down. What do you need?
H8: 사장님 어깨너비요. 지난번에 재고 나서 수첩을 잃어버렸어요. // Your shoulder width. I measured it last time and then lost my notebook.
N4: 줄자가 없는데... // I don't have a tape measure...
H1: 그럼 팔을 옆으로 쭉 펴 보세요. 손끝에서 손끝까지가 키랑 거의 같아요. 거기서 계산할게요. // Then stretch your arms out to the sides. Fingertip to fingertip is almost the same as your height. I'll work it out from there.
? 열심히 팔을 펴고 보고한다 // Stretch out and report dutifully -> stretch
? "하람 씨, 그냥 보러 와요" // "Haram, just come over and see." -> come
= stretch
N8: 폈어요! 그런데 이걸 하람 씨가 어떻게 봐요? // Arms out! But how are you supposed to see that?
H4: ...아. 전화라서 안 보이네요. // ...Oh. It's a phone call. I can't see.
N3: 하하! 하람 씨! // Ha ha! Haram!
goto measure_end
= come
N2: 하람 씨, 그냥 보러 와요. 작업실에 있을게요. // Haram, just come over and look. I'll be in the studio.
H7b: 지, 지금요? 네! 십 분이면 가요! // N-now? Okay! I'll be there in ten minutes!
= measure_end
H7b: 그리고... 사실 치수는 핑계였어요. 오늘 사장님 목소리를 못 들어서. // And... the measurements were an excuse, actually. I hadn't heard your voice today.
call close
N2~: 그날 하람은 줄자 대신 딸기 한 상자를 들고 왔다. // That day Haram turned up with a box of strawberries instead of a tape measure.
