// Every speech-bubble template of the story screens loads under a full-screen
// holder, has the parts the bubble controller binds, stays on the canvas, and
// lays the longest kind of Korean line out inside its frame at a readable size.
// With HEMLINE_BUBBLE_SHOTS=<folder> each bubble is also drawn to a PNG there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/layout.h"
#include "platform/core/preferences.h"
#include "platform/render/sdl_renderer.h"
#include "platform/skeleton/skeleton_view.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace hemline {
namespace {

// One template with the texts it has to hold. The name serves as the layout path, as the expected
// name of the built object and as the file name of the optional picture.
struct BubbleCase {
  const char* name;
  const char* speaker;  // "" for bubbles without a name label
  const char* line;     // the longest line of this kind in the sample scripts, or longer
};

const BubbleCase kBubbles[] = {
    {"SpeechBubble0_left", "도윤",
     "당신이 힘들 때, 나는 늘 돈이나 사람으로만 도왔습니다. 옆에 있어 준 적은 없었어요. 그게... 미안합니다. 정말로요."},
    {"SpeechBubble0_right", "이안",
     "린넨이 아니라 폴리 혼방입니다. 그리고 저 봉제 방식... 저희 회사가 3년 전에 계약을 끊은 공장이에요."},
    {"SpeechBubble0_box", "하윤",
     "원단이 아깝다는 건 옷을 못 만드는 사람이 하는 말이에요. 저는 이걸로 제일 예쁜 옷을 만들 수 있어요!"},
    {"SpeechBubble0_narration", "",
     "세 번째는 태오. 와인색 턱시도의 옷자락이 바이어스 재단을 따라 흐른다. 그는 정확히 연습보다 두 배 천천히 걸었다."},
    {"SpeechBubble99_left", "하람", "(저 정장... 원단이 최고급 울이야. 솔기 처리가... 말도 안 돼. 누가 만든 거지?)"},
    {"SpeechBubble99_right", "태오", "(지금 웃으면 안 된다. 저 사람은 진지하다. 아주 진지하다. 그런데 왜 귀엽지?)"},
    {"SpeechBubble99_box", "하윤",
     "언덕을 오르던 첫날. 세탁소 계단. 노란 우산. 필름 속 날짜. 김밥 서른 줄. 이백 통의 편지."},
    {"SpeechBubble99_narration", "",
     "그날 밤, 아무도 모르게 재봉틀 앞에 다시 앉았다. 손끝이 떨렸지만 바늘은 똑바로 내려갔다."},
    {"SpeechBubble1", "이안", "제 커피를 왜 사장님이 걸어요?!"},
    {"SpeechBubble10", "", "12화 「필름은 거짓말을 안 해」에서 계속"},
    {"SpeechBubble0_phone_left", "태오",
     "빚이라고 생각하지 마세요. 가을 컬렉션 첫 벌, 제 치수로 만들고 있잖습니까. 그거 배송 안 되면 곤란해서 그럽니다."},
    {"SpeechBubble0_phone_right", "하윤",
     "알겠어요. 대신 첫 벌은 제가 직접 들고 갈게요. 치수 다시 재야 하니까 도망가지 마세요!"},
    {"SpeechBubble0_video", "태오",
     "태오가 넥타이 세 개를 화면 앞에 들어 보인다. 남색, 와인색, 그리고 산호색. 어느 게 좋아요?"},
};

// Tells whether one rectangle lies within another. Touching edges count as inside, and the slack
// forgives rounding of up to half a unit: against an edge at 720, 720.4 passes and 720.6 does not.
bool Inside(const Rect& inner, const Rect& outer, float slack = 0.5f) {
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.x + inner.w <= outer.x + outer.w + slack &&
         inner.y + inner.h <= outer.y + outer.h + slack;
}

TEST(SpeechBubbleLayouts, EachTemplateHoldsAKoreanLineInsideItsFrame) {
  const std::string content = HEMLINE_BUILT_CONTENT_DIR;
  // One layout and one picture stand for the whole built content. If either is absent the test is
  // skipped, because every case would fail for the same reason.
  if (!std::filesystem::exists(content + "/layouts/Prefab/SpeechBubble/SpeechBubble0_left.json") ||
      !std::filesystem::exists(content + "/Images/UI/2_Story/1_Story/Story_bubble_left.png"))
    GTEST_SKIP() << "the built content (pictures and layouts) is not there";
  // Preferences are kept in memory, so the run neither reads nor changes stored ones.
  Preferences::SetCurrent(Preferences::InMemory());
  const char* shots = std::getenv("HEMLINE_BUBBLE_SHOTS");
  auto renderer = CreateHeadlessRenderer(720, 1280);
  ASSERT_NE(renderer, nullptr);
  // The engine only gets a plain pointer to the renderer. The renderer is declared first and so is
  // destroyed after the engine.
  Engine engine({content, false, {0, 0, 0, 1}}, renderer.get());
  // A story background behind the bubbles, as the story screen shows them.
  GameObject* backdrop = GameObject::Create("Backdrop");
  backdrop->rectTransform().sizeDelta = {1440, 1280};
  backdrop->AddComponent<Image>()->SetSprite("Images/BG/2_Story/bg10");
  GameObject* holder = GameObject::Create("SpeechTrans");
  // Anchors from 0 to 1 with no extra size stretch the holder over the whole canvas, so bubbles
  // placed relative to their parent end up where they would on a full screen.
  holder->rectTransform().anchorMin = {0, 0};
  holder->rectTransform().anchorMax = {1, 1};
  holder->rectTransform().sizeDelta = {0, 0};
  const Rect canvas{0, 0, 720, 1280};

  for (const BubbleCase& c : kBubbles) {
    SCOPED_TRACE(c.name);
    std::string error;
    auto roots = BuildLayout(engine, std::string("Prefab/SpeechBubble/") + c.name, holder, error);
    ASSERT_EQ(error, "");
    ASSERT_EQ(roots.size(), 1u);
    GameObject* bubble = roots[0];
    // The typing rule recognises caption cards by the object's name.
    EXPECT_EQ(bubble->name(), c.name);
    GameObject* frame = bubble->Find("Frame");
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->GetComponent<Image>(), nullptr);
    GameObject* ment = bubble->FindChildObject("MentText");
    ASSERT_NE(ment, nullptr);
    Text* text = ment->GetComponent<Text>();
    ASSERT_NE(text, nullptr);
    // The text goes in before the bubble is activated and stepped, so the layout read below was
    // made for this line and not for the template's own text.
    text->SetText(c.line);
    GameObject* nameTag = bubble->FindChildObject("NameTag");
    ASSERT_NE(nameTag, nullptr) << "the name-tag image is bound on every bubble";
    ASSERT_NE(nameTag->GetComponent<Image>(), nullptr);
    GameObject* name = bubble->FindChildObject("NameText");
    // Checks both directions: a bubble with a speaker must have the label, and one with an empty
    // speaker must not.
    EXPECT_EQ(name != nullptr, *c.speaker != 0) << "only bubbles with a speaker carry a name label";
    if (name) {
      name->GetComponent<Text>()->SetText(c.speaker);
      nameTag->GetComponent<Image>()->SetSprite("Images/UI/2_Story/1_Story/Story_tag_name_2");
    }
    // Only some templates show a character in a box. Those must also have the CharacterTrans part.
    if (GameObject* box = bubble->FindChildObject("BoxCharacter")) {
      ASSERT_NE(bubble->FindChildObject("CharacterTrans"), nullptr);
      // Stands in for the character view the story player puts here.
      auto* view = box->AddComponent<SkeletonView>();
      EXPECT_TRUE(view->SetSkeleton("Images/CH/1_Character/ch5/ch5_SkeletonData")) << view->lastError();
      view->PlayAnimation(0, "idle", true);
    }
    bubble->SetActive(true);
    // One frame runs the layout. The rectangles and the text layout are examined only after it.
    engine.Step(1.f / 60.f);

    const TextLayout& laid = text->layout();
    EXPECT_TRUE(laid.fits) << "the line overflows its text box";
    // Text may shrink to fit its box, so fitting alone does not prove that it can be read. The
    // size after shrinking must still be at least 20.
    EXPECT_GE(laid.style.size, 20) << "the line had to shrink below a readable size";
    // The text must lie in the frame and the frame on the canvas, which together keep the line on
    // the screen.
    EXPECT_TRUE(Inside(ment->rectTransform().WorldRect(), frame->rectTransform().WorldRect()));
    EXPECT_TRUE(Inside(frame->rectTransform().WorldRect(), canvas)) << "the frame leaves the screen";
    if (name) {
      EXPECT_TRUE(name->GetComponent<Text>()->layout().fits);
      EXPECT_TRUE(Inside(nameTag->rectTransform().WorldRect(), canvas));
    }
    if (shots) {
      engine.Step(1.f / 60.f);
      std::filesystem::create_directories(shots);
      EXPECT_TRUE(engine.CaptureFrame(std::string(shots) + "/" + c.name + ".png"));
    }
    // The frame after the removal lets the bubble disappear before the next one is built under the
    // same holder.
    GameObject::Destroy(bubble);
    engine.Step(1.f / 60.f);
  }
  Preferences::SetCurrent(nullptr);
}

}  // namespace
}  // namespace hemline
