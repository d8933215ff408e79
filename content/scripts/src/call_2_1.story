# Ian voice call: after closing, leftover bread and a question.
bg bg11_2
bgm st_cafe
sfx phone_vibe
call 2_2 open
-: 밤 열 시, 이안에게서 전화가 왔다. // Ten at night. Ian is calling.
I2: 사장님, 빵 남았어요. 오늘은 크루아상이에요. // Boss, there's bread left. Croissants tonight.
N3: 이안 씨는 빵 남을 때만 전화하죠? // You only call when there's leftover bread, don't you?
I4: 아닌데요? 빵을 일부러 남기는 건데요? // Not true. I leave the bread over on purpose.
N4: 일부러요? // On purpose?
I7b: 아, 이건 비밀이었는데. // Oh. That was supposed to be a secret.
? "지금 내려갈게요" // "I'm coming down now." -> down
? "오늘은 이안 씨가 올라와요" // "Tonight you come up." -> up
= down
N2: 지금 내려갈게요. 우유도 데워 줘요. // I'm coming down now. Warm some milk too.
I3: 단골 가격으로 모시겠습니다! // At the regulars' price, madam!
goto bread_end
= up
N2: 오늘은 이안 씨가 올라와요. 제 작업실 구경시켜 줄게요. // Tonight, you come up. I'll give you the studio tour.
I4: 진짜요? 그 창문 안쪽을 드디어? // Really? I finally get to see the other side of that window?
N6: 창문 얘기 그만해요! // Stop going on about the window!
= bread_end
I2: 5분 뒤에 봐요, 사장님. // See you in five minutes, Boss.
call close
N2~: 크루아상은 아직 따뜻했다. 일부러 남긴 빵이라 그런가. // The croissants were still warm. Maybe because they were left over on purpose.
