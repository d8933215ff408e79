# Ian video call: he plays her a new song.
bg bg11_2
bgm ch2
sfx phone_vibe
video 2_3 open
-: 이안에게서 영상통화가 걸려 왔다. 화면 가득 기타 줄이 보인다. // Ian is video calling. The screen is full of guitar strings.
I3: 사장님! 새 노래 들어 볼래요? 방금 완성했어요! // Boss! Want to hear a new song? I just finished it!
N2: 들려줘요. 관객 한 명이지만. // Let's hear it. Even if it's an audience of one.
I2: 한 명이면 충분해요. 원래 그 한 명 들으라고 쓴 거니까. // One is enough. I wrote it for that one person anyway.
sfx footsteps
-: 서툴지만 따뜻한 기타 소리. 가사에 노란 우산과 빨래 건조대가 나온다. // Clumsy, warm guitar. The lyrics mention a yellow umbrella and a drying rack.
? 박수를 친다 // Applaud -> clap
? "가사에 저 나오죠?" // "I'm in those lyrics, aren't I?" -> lyric
= clap
N3: 브라보! 앙코르! // Bravo! Encore!
I3: 앙코르는 유료입니다. 커피 한 잔! // Encores cost extra. One coffee!
goto song_end
= lyric
N7b: 이안 씨... 그 가사, 저 나오죠? // Ian... I'm in those lyrics, aren't I?
I7b: ...노란 우산 든 사람이 사장님 말고 또 있어요? // ...Do you know anyone else who carries a yellow umbrella?
= song_end
I2: 다음 공연 때 제일 앞줄 비워 둘게요. 꼭 와요. // I'll save you the front row at the next gig. Promise you'll come.
video close
N2~: 노래 제목은 끝내 알려 주지 않았다. 아마 내 이름이겠지. // He never did tell me the song's title. It's probably my name.
