# Preview of the last episode.
bgm st_show
bg bg101_13
fx 12#confetti
title: 최종화 미리 보기 // Final Episode Preview
sfx crowd
-: 이백 개의 의자, 하나의 런웨이, 그리고 춤추는 밑단. // Two hundred chairs, one runway, and a hem that dances.
L <2_3_0_202
C <4_7_1_402
R <1_1_0_102
I3: 사장님! 무대 체질이죠, 저? // Boss! I'm a natural on stage, right?
H7b: 마지막 한 땀, 준비됐어요. // The last stitch is ready.
D2: 오늘 제일 좋은 사진은... 아무도 못 찍을 겁니다. // Today's best photo... nobody will get it.
clear
C +3_8_0_302
T8: 이 자리는, 계약으로는 살 수 없군요. // This place is one no contract could buy.
fx 12#0
N8~: 런웨이 끝, 내 옆에 서 줄 사람은...? // At the end of the runway, who will stand beside me...?
title: 18화 「헴라인 런웨이」에서 계속 // Continued in Episode 18, "Hemline on the Runway"
