# Theo video call: he asks her to pick his tie.
bg bg10_2
bgm ch3
sfx phone_vibe
video 3_8 open
-: 아침 일곱 시. 태오에게서 영상통화가 걸려 왔다. // Seven in the morning. Theo is video calling.
T8: 급합니다. 넥타이 좀 골라 주십시오. // It's urgent. Please choose a tie for me.
N4: 넥타이요? 태오 씨 비서님은요? // A tie? What about your secretary?
T6: 비서는 무난한 것만 고릅니다. 오늘은 무난하면 안 됩니다. 투자자들 앞이라. // My secretary only picks safe ones. Today can't be safe. I'm in front of investors.
-: 태오가 넥타이 세 개를 화면 앞에 들어 보인다. 남색, 와인색, 그리고 산호색. // Theo holds three ties up to the screen. Navy, wine, and coral.
? 와인색 넥타이 // The wine-red tie -> wine
? 산호색 넥타이 // The coral tie -> coral
= wine
N2: 와인색이요. 태오 씨한테 제일 잘 어울려요. 자신감 있어 보여요. // Wine. It suits you best. It looks confident.
T2: 역시. 저도 그렇게 생각했습니다. // Of course. I thought so too.
goto tie_end
= coral
N3: 산호색이요! 헴라인 간판 색! // Coral! The colour of the Hemline sign!
T4: 이걸요? 투자자들 앞에서? // This one? In front of investors?
T7b: ...좋습니다. 누가 물어보면 제가 제일 좋아하는 가게 색이라고 하죠. // ...Very well. If anyone asks, I'll tell them it's the colour of my favourite shop.
= tie_end
T1: 고맙습니다. 오늘 회의, 이길 것 같습니다. // Thank you. I think I'll win today's meeting.
video close
N2~: 그날 오후, 태오에게서 문자 한 통. "이겼습니다. 넥타이 덕분에." // That afternoon, one text from Theo: "I won. Thanks to the tie."
