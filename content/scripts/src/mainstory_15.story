# Episode 15: the letter to customers; Theo learns to say sorry; Haram's gift.
npc bae 세탁소 사장님 / Mrs. Bae 86
npc cust 손님 / Customer 88
bgm st_sad
bg bg10_2
title: 15화 — 사과하는 법 // Episode 15 — How to Say Sorry
-: 배송 사고 일주일 뒤. 환불 요청은 줄었지만, 후기 게시판은 조용했다. // A week after the delivery disaster. Refund requests have slowed, but the review board is quiet.
N5: 늦게 받은 손님들한테 제대로 사과하고 싶어. 쪽지 한 장으로는 부족해. // I want to apologise properly to everyone whose order was late. One note isn't enough.
bae: 아가씨, 계단에서 한숨 소리가 다 들려. // Dear, I can hear you sighing from the stairs.
N4: 사장님! 죄송해요, 시끄러웠죠. // Mrs. Bae! Sorry, was I loud?
bae: 사과는 그렇게 하는 거야. 얼굴 보고, 미안하다고. 편지면 손으로 쓰고. // That's how you say sorry. Look them in the eye and mean it. And if it's a letter, write it by hand.
sepia on
focus 4
-: 간판을 칠하던 첫날. 산호색인지 하얀색인지 고민하던 손. // The first day, painting the sign. Her hand hovering, trying to decide on the colour.
N1~: 그때 나는 헴라인이 잘될 거라고 엄마한테 말했지. 내가 그렇게 만들 거라고. // Back then I told Mom Hemline would make it. Because I'd make it make it.
sepia off
N8: ...손으로 쓸게요. 이백 통 전부. // ...I'll write them by hand. All two hundred.
fx 5#minicut_letter
-: "헴라인을 기다려 주셔서 고맙습니다. 늦은 옷이지만, 끝단만큼은 서두르지 않았습니다." // "Thank you for waiting for Hemline. Your clothes were late, but we never rushed a single hem."
sfx door_bell
C <3_8
T8: 사과 편지를 쓴다고 들었습니다. // I hear you're writing apology letters.
N2: 소문 빠르네요. 태오 씨도 한 장 써 볼래요? 연습 삼아. // News travels fast. Want to write one too, Theo? For practice.
T6: 제가 누구한테 사과할 일이 있습니까. // Who would I need to apologise to?
N3: 이안 씨한테요. 김밥 안 준 거. // Ian. For not sharing the gimbap.
T7: ... // ...
T8: 한 장 주십시오. // Give me a sheet.
-: 태오는 만년필을 들고 십 분 동안 종이를 노려보았다. 적힌 건 한 줄뿐이었다. // Theo picks up a fountain pen and glares at the paper for ten minutes. He writes one line.
T7b: "김밥, 미안했다." ...이거면 됩니까. // "Sorry about the gimbap." ...Will that do?
N3: 완벽해요. 사과는 짧을수록 진심이래요. // Perfect. The shorter the apology, the more sincere, they say.
? 이안에게 직접 전해 주라고 한다 // Tell him to hand it to Ian himself -> hand
? 편지를 대신 전해 주겠다고 한다 // Offer to deliver it for him -> deliver
= hand
N2: 이건 직접 전해 줘요. 얼굴 보고. // Give it to him yourself. Face to face.
T6: ...한이안 얼굴을 보면서요? 그건 벌칙 아닙니까. // ...While looking at Ian's face? Isn't that a punishment?
N3: 그러니까 사과죠. // That's what makes it an apology.
goto sorry_done
= deliver
N2: 제가 전해 줄게요. 대신 다음 건 직접 하는 거예요. // I'll deliver it. But you do the next one yourself.
T2: 다음이 있을 거라고 생각하는 겁니까. // You think there'll be a next time?
N3: 태오 씨라면 백 번은 있을걸요. // With you, there'll be at least a hundred.
= sorry_done
gate 3#30 no_theo_sorry
T5: ...그리고 하나 더. 이건 연습이 아닙니다. // ...And one more. This one isn't practice.
T7b: 당신이 힘들 때, 나는 늘 돈이나 사람으로만 도왔습니다. 옆에 있어 준 적은 없었어요. 그게... 미안합니다. // When things got hard for you, I only ever helped with money or people. I was never simply there. I'm... sorry for that.
N7b: ...지금 옆에 있잖아요. // ...You're here now.
= no_theo_sorry
C -
sfx knock
L <4_2
H2: 사장님! 이거요. 손님들 선물... 그리고 사장님 선물도. // Boss! These are for the customers... and this one's for you.
fx 6#item_pin
N4: 이건... 할머니 바늘꽂이? 솜이 다 빠져서 못 쓰던 건데. // This is... Grandma's pincushion? It had lost all its stuffing.
H8: 속을 새로 채우고, 겉감은 헴라인 첫 원단 자투리로 씌웠어요. 이제 같이 일할 수 있어요. // I restuffed it and covered it with scraps from Hemline's first fabric. Now it can work with us.
N5: 하람 씨... 이러면 사과 편지 쓰다가 울잖아요. // Haram... now I'm going to cry all over my apology letters.
H3: 편지지 젖으면 다시 쓰세요. 밑단처럼! // If the paper gets wet, just start again. Like a hem!
L -
fx 13#0
bg bg11_2
bgm st_cafe
sfx notify
chat open
cust: 편지 잘 받았어요. 손글씨라서 깜짝 놀랐어요 // I got your letter. I was amazed it was handwritten
cust: 늦었지만 옷이 너무 예뻐요. 밑단이 진짜 예술이에요 // It was late, but the dress is gorgeous. The hem is a work of art
bae: 아가씨, 손님들이 세탁소까지 와서 헴라인이 어디냐고 물어! 간판 보고 올라가라고 했어 // Dear, customers keep coming into the laundrette asking where Hemline is! I told them to follow the sign upstairs
cust: 다음 컬렉션도 기다릴게요! 배송 늦어도 괜찮아요 ㅎㅎ // I'll be waiting for the next collection! It's fine if it's late haha
chat close
N5: 다행이다... 정말 다행이다. // Thank goodness... thank goodness.
bae: 거 봐. 사과는 얼굴이랑 손으로 하는 거라니까. // See? I told you. You apologise with your face and your hands.
N2~: 사과하는 법을 배웠다. 얼굴을 보고, 손으로 쓰고, 다시 시작하는 것. // I learned how to say sorry. Face to face, by hand, and ready to start again.
