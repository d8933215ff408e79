# Haram video call: a look at her desk and a secret drawer.
bg bg11_2
bgm ch4
sfx phone_vibe
video 4_2 open
-: 하람에게서 영상통화가 걸려 왔다. 화면이 흔들리며 좁은 책상이 보인다. // Haram is video calling. The picture wobbles across a tiny desk.
H2: 사장님, 제 작업 책상 보여 드릴게요! 약속했잖아요. // Boss, I'll show you my work desk! I promised.
-: 연필 스무 자루, 줄자 다섯 개, 그리고 산더미 같은 원단 자투리. // Twenty pencils, five tape measures, and a mountain of fabric scraps.
N3: 연필이 왜 스무 자루예요? // Why twenty pencils?
H8: 깎다 보면 다 짧아져서요. 짧은 연필로 그린 선이 제일 정확해요. // They all get short from sharpening. Lines drawn with short pencils are the most precise.
H7b: 그리고 이 서랍은... 아, 이건 안 보여 드릴 거예요. // And this drawer is... oh, I'm not showing you this one.
? 서랍 속이 궁금하다고 조른다 // Beg to see inside the drawer -> drawer
? 모른 척해 준다 // Pretend you didn't notice -> pretend
= drawer
N3: 보여 줘요! 궁금해서 잠이 안 오겠어요! // Show me! I won't be able to sleep wondering!
H7b: ...헴라인 라벨이에요. 제 이름 들어간 첫 라벨. 아까워서 못 쓰고 모아 둔 거예요. // ...They're Hemline labels. The first ones with my name on. I couldn't bear to use them, so I've been saving them.
goto desk_end
= pretend
N2: 아무것도 못 봤어요. 서랍? 무슨 서랍이요? // I didn't see anything. Drawer? What drawer?
H3: 사장님은 착해요. 그래서 언젠가 보여 드릴게요. // You're kind, Boss. That's why one day I'll show you.
= desk_end
H2: 내일 작업실에서 봬요. 새 패턴 들고 갈게요! // See you at the studio tomorrow. I'll bring the new pattern!
video close
N2~: 하람의 책상은 작았지만, 거기서 헴라인의 옷이 전부 태어났다. // Haram's desk is small, but every Hemline garment was born there.
