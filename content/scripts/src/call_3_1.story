# Theo voice call: a late business call that isn't about business.
bg bg11_2
bgm st_night
sfx phone_vibe
call 3_1 open
-: 밤 열한 시. 태오에게서 전화가 왔다. // Eleven at night. Theo is calling.
T1: 업무 전화입니다. 다음 달 원단 발주량 확인차. // This is a business call. To confirm next month's fabric order.
N4: 이 시간에요? 발주서는 지난주에 보냈는데요. // At this hour? I sent the order form last week.
T6: ...그렇습니까. 확인했어야 했는데. // ...Is that so. I should have checked.
N3: 태오 씨, 혹시 그냥 전화한 거예요? // Theo, did you just... call for no reason?
T7b: 강 텍스타일 대표는 이유 없이 전화하지 않습니다. // The director of Kang Textiles doesn't make calls without a reason.
? "그럼 이유가 뭐예요?" // "So what's the reason?" -> why
? "저도 목소리 듣고 싶었어요" // "I wanted to hear your voice too." -> voice
= why
N2: 그럼 이유가 뭐예요? // Then what's the reason?
T5: ...회의가 길었습니다. 끝나고 나니, 당신 작업실 재봉틀 소리가 생각나서. // ...The meeting ran long. When it was over, I found myself thinking of the sound of your sewing machine.
goto biz_end
= voice
N7b: 저도 태오 씨 목소리 듣고 싶었어요. 이유 없이. // I wanted to hear your voice too. For no reason at all.
T4: ... // ...
T7b: 이유 없는 통화도, 나쁘지 않군요. // Calls without a reason aren't so bad, it seems.
= biz_end
T1: 발주량은 두 배로 올리겠습니다. 가을 컬렉션, 잘될 테니까. // I'll double the order. The autumn collection will do well.
call close
N3~: 결국 업무 전화로 끝났다. 태오 씨다워. // In the end it was a business call after all. So very Theo.
