# Preview of episode 6.
bgm st_daily
bg bg70_2
title: 6화 미리 보기 // Episode 6 Preview
-: 마네킹 사이, 패턴지가 바다처럼 깔린 디자인 학교 작업실. // A design school workroom, pattern paper spread like a sea between the dress forms.
L <4_6
H6: 밑단이 안 예쁘면, 그건 헴라인이 아니잖아요! // If the hem isn't pretty, it isn't Hemline!
N6: 원단값은 누가 내는데요! // And who's paying for the fabric?!
R >1_1
D1: ...복도까지 다 들립니다. // ...We can hear you from the corridor.
N4~: 고집 센 디자이너와 말수 적은 사진가. 헴라인, 괜찮을까? // A stubborn designer and a photographer of few words. Will Hemline be all right?
title: 6화 「바늘과 고집」에서 계속 // Continued in Episode 6, "Needles and Stubbornness"
