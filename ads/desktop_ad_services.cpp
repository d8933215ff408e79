/*
 * Fills the rewarded-video and offerwall interfaces with overlays built from layouts, waits in
 * real time and HTTP posts to a test server. A video load waits on a sequence and then reports;
 * showing it hands both callbacks to a clip component that counts down and runs them. The
 * offerwall service and its open list share one client, so the user id set by Connect goes out
 * with the list's posts too. Both overlays end through a Finish that acts once, whether the close
 * button or outside destruction comes first.
 */
#include "ads/desktop_ad_services.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/binding.h"
#include "platform/core/component_registry.h"
#include "platform/core/engine.h"
#include "platform/core/layout.h"
#include "platform/core/sequence.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace hemline {

namespace {

// A long-lived object that owns the stand-ins' sequences.
GameObject* ServiceHolder() {
  // Looks the holder up by name on each call instead of caching it, so a new engine gets its own
  // holder and no pointer outlives the engine that made it. Null means there is no engine to run a
  // sequence on.
  if (!Engine::HasCurrent()) return nullptr;
  Engine& engine = Engine::Current();
  GameObject* holder = engine.FindObjectByName("DesktopAdServices");
  if (!holder) {
    holder = GameObject::Create("DesktopAdServices");
    // Keeps the holder across scene loads, so a load or post begun on one screen can still answer
    // on the next.
    engine.DontDestroyOnLoad(holder);
  }
  return holder;
}

// Returns the layout's first root, or null without an engine or when the layout yields no roots.
// Callers answer null by running their closing callback at once, so nobody waits for an overlay
// that never appeared.
GameObject* BuildOverlay(const char* layout) {
  if (!Engine::HasCurrent()) return nullptr;
  std::string error;
  auto roots = BuildLayout(Engine::Current(), layout, nullptr, error);
  if (roots.empty()) {
    std::fprintf(stderr, "hemline: %s: %s\n", layout, error.c_str());
    return nullptr;
  }
  roots[0]->SetSortOrder(1000);  // above the game's own popups
  return roots[0];
}

// Takes fn by value so that it lives in the coroutine frame; a reference would dangle once the
// caller returned at the first wait.
Sequence AfterRealSeconds(double seconds, std::function<void()> fn) {
  co_await WaitForSecondsRealtime(seconds);
  fn();
}

}  // namespace

// ---------------------------------------------------------------- rewarded video

// The clip: a moving stand-in picture, "AD", a countdown and the close button.
class DesktopAdClip : public Component {
 public:
  Text* countText = nullptr;
  GameObject* closeObj = nullptr;
  RectTransform* motion = nullptr;
  double clipSeconds = 5;
  // Each is moved out before it runs, so neither can fire twice.
  std::function<void()> rewardEarned, closed;

  // Counts in unscaled time, so slowing or pausing the game does not stretch the clip. With
  // clipSeconds 5 and 3.2 seconds elapsed, 1.8 are left and the text shows 2; rounding up means 0
  // is never shown. From 5 seconds on, the check mark replaces the number.
  void Update(float) override {
    const double dt = engine().unscaledDeltaTime();
    elapsed_ += dt;
    const double left = clipSeconds - elapsed_;
    // Turns 40 degrees a second, wrapped below 360: after 10 seconds 400 becomes 40.
    if (motion) motion->localRotation = static_cast<float>(std::fmod(elapsed_ * 40.0, 360.0));
    if (left > 0) {
      if (countText) countText->SetText(std::to_string(static_cast<int>(std::ceil(left))));
      return;
    }
    if (countText) countText->SetText("✓");
    if (auto reward = std::move(rewardEarned)) {
      // A moved-from std::function has an unspecified state, so it is emptied explicitly. Update
      // keeps coming here each frame until the clip is closed, and the empty function keeps the
      // reward from repeating.
      rewardEarned = nullptr;
      reward();  // watched to the end: the reward, once
    }
  }
  void DoOnClickClose() { Finish(true); }
  // The object is already going away, so Finish must not destroy it again, but the caller still
  // has to hear that the clip closed.
  void OnDestroy() override { Finish(false); }
  HEMLINE_BINDINGS(DesktopAdClip)

 private:
  void Finish(bool destroy) {
    if (finished_) return;
    // Set before Destroy and the callback, because either may lead back here through OnDestroy.
    finished_ = true;
    rewardEarned = nullptr;  // closed early: no reward
    if (destroy) GameObject::Destroy(gameObject());
    if (auto done = std::move(closed)) done();
  }
  double elapsed_ = 0;
  bool finished_ = false;
};

HEMLINE_REGISTER_COMPONENT(DesktopAdClip);
HEMLINE_BIND_TABLE(DesktopAdClip, Optional(&DesktopAdClip::countText, "Count"),
                   Optional(&DesktopAdClip::motion, "Clip/Motion"),
                   OnClick(&DesktopAdClip::DoOnClickClose, "Close", "DoOnClickClose"))

namespace {

class DesktopRewardedVideo : public RewardedVideoService {
 public:
  explicit DesktopRewardedVideo(DesktopVideoOptions o) : options_(o) {}

  void Initialize(const std::string&, std::function<void()> ready) override {
    if (ready) ready();
  }
  // RewardAdManager compares this with 2, so with this service it passes false as Load's second
  // argument.
  int ConsentState() override { return 0; }
  // Each load takes a new number, and a wait holding an older one ends without calling its done.
  // With loadSeconds 1.5 and loads at 0 and 1 seconds, the first wakes at 1.5, sees 1 against 2
  // and stops; the second answers at 2.5. With neverReady or no engine, done is not called, so
  // callers need their own timeout.
  void Load(const std::string&, bool, std::function<void(bool)> done) override {
    loaded_ = false;
    const int generation = ++generation_;
    if (options_.neverReady) return;  // a service that never answers
    GameObject* holder = ServiceHolder();
    if (!holder) return;
    const bool ok = !options_.failLoads;
    Engine::Current().StartSequence(holder, AfterRealSeconds(options_.loadSeconds, [this, generation, ok, done] {
                                      if (generation != generation_) return;  // replaced by a newer load
                                      loaded_ = ok;
                                      if (done) done(ok);
                                    }));
  }
  bool IsLoaded() override { return loaded_; }
  void Show(std::function<void()> rewardEarned, std::function<void()> closed) override {
    // A show uses up the ad even if the overlay cannot be built; another needs a new Load.
    loaded_ = false;
    GameObject* overlay = BuildOverlay("Platform/RewardedVideo");
    auto* clip = overlay ? overlay->GetComponent<DesktopAdClip>() : nullptr;
    if (!clip) {
      // Nothing was watched, so only closed runs. It runs inside this call, and callers must be
      // ready for that.
      if (closed) closed();
      return;
    }
    clip->clipSeconds = options_.clipSeconds;
    clip->rewardEarned = std::move(rewardEarned);
    clip->closed = std::move(closed);
  }

 private:
  DesktopVideoOptions options_;
  bool loaded_ = false;
  int generation_ = 0;
};

// ---------------------------------------------------------------- offerwalls

const char* ProviderPath(OfferwallProvider p) { return p == OfferwallProvider::Tnk ? "tnk" : "tapjoy"; }

// Shared by the service and any open list. Post reads userId and calls headers at each request, so
// changes reach the next post without rebuilding the client.
struct OfferwallClient {
  OfferwallProvider provider;
  std::string base;
  std::function<HttpHeaders()> headers;
  std::string userId;

  // Posts to the provider; `done` gets the "res_data" of a result-1 answer, or null.
  void Post(const std::string& op, nlohmann::json body, std::function<void(const nlohmann::json*)> done) const {
    GameObject* holder = ServiceHolder();
    if (!holder) {
      if (done) done(nullptr);
      return;
    }
    body["USER_ID"] = userId;
    // The operation ends the path: "offers" for Tnk goes to base + "/testofferwall/tnk/offers".
    HttpResponsePtr r = HttpClient::Current().PostJson(base + "/testofferwall/" + ProviderPath(provider) + "/" + op,
                                                       body.dump(), headers ? headers() : HttpHeaders{});
    Engine::Current().StartSequence(holder, Await(r, std::move(done)));
  }

  // Static, with its own r and done, so the wait does not depend on the client staying alive. The
  // raw pointer in the condition stays valid because r is held in the coroutine frame.
  static Sequence Await(HttpResponsePtr r, std::function<void(const nlohmann::json*)> done) {
    const HttpResponse* response = r.get();
    co_await WaitUntil([response] { return response->isDone; });
    // With exceptions off, a body that is not JSON parses to a discarded value, which fails
    // is_object below. That test must come before value(), which throws on anything but an object.
    auto answer = nlohmann::json::parse(r->body, nullptr, false);
    const bool ok =
        !r->hasError() && answer.is_object() && answer.value("result", 0) == 1 && answer.contains("res_data");
    if (!ok) std::fprintf(stderr, "hemline: offerwall: %s\n", r->hasError() ? r->error.c_str() : r->body.c_str());
    // The pointer leads into the local answer and is good only during the call; callbacks must
    // copy out what they keep.
    if (done) done(ok ? &answer["res_data"] : nullptr);
  }
};

// Gives 0 for a missing field and for one that is not an integer, such as "5" or 5.0, so callers
// treat 0 as no value.
int IntOf(const nlohmann::json& j, const char* name) {
  const auto it = j.find(name);
  return it != j.end() && it->is_number_integer() ? it->get<int>() : 0;
}

}  // namespace

// The offer list: the provider's offers, each completed with one tap, and a close button.
class DesktopOfferList : public Component {
 public:
  Text* titleText = nullptr;
  Text* statusText = nullptr;
  GameObject* rows = nullptr;
  GameObject* rowTemplate = nullptr;
  // Must be set before Load, which uses it unchecked.
  std::shared_ptr<OfferwallClient> client;
  std::function<void()> dismissed;

  void Load() {
    if (titleText) titleText->SetText(std::string("Offers: ") + ProviderPath(client->provider));
    // The template only serves as a source for copies; hidden, it does not appear as an extra row,
    // and each copy is switched on below.
    rowTemplate->SetActive(false);
    client->Post("offers", nlohmann::json::object(), [this, alive = alive_](const nlohmann::json* list) {
      // The answer may come after the list was destroyed. The copied shared flag is still readable
      // then, while this is not, so it is tested before any member.
      if (!*alive) return;
      if (!list || !list->is_array()) {
        if (statusText) statusText->SetText("The offer list is not available.");
        return;
      }
      int i = 0;
      for (const nlohmann::json& offer : *list) {
        GameObject* row = GameObject::Instantiate(*rowTemplate, rows);
        row->SetName("Offer" + std::to_string(i));
        // Rows stack downward 120 units apart: the third, with i at 2, sits at -240.
        row->rectTransform().anchoredPosition = {0, -i * 120.f};
        row->SetActive(true);
        if (auto* t = row->Find("Title") ? row->Find("Title")->GetComponent<Text>() : nullptr)
          t->SetText(offer.value("TITLE", ""));
        if (auto* t = row->Find("Points") ? row->Find("Points")->GetComponent<Text>() : nullptr)
          t->SetText("+" + std::to_string(IntOf(offer, "POINTS")));
        // Copied out because the click comes long after the JSON that offer refers to is gone.
        const int offerId = IntOf(offer, "OFFER_ID");
        if (auto* b = row->Find("Do") ? row->Find("Do")->GetComponent<Button>() : nullptr)
          b->AddClickListener([this, offerId, row] { Complete(offerId, row); });
        ++i;
      }
      if (statusText) statusText->SetText("");
    });
  }
  void DoOnClickClose() { Finish(true); }
  void OnDestroy() override {
    *alive_ = false;
    Finish(false);
  }
  HEMLINE_BINDINGS(DesktopOfferList)

 private:
  void Complete(int offerId, GameObject* row) {
    // Disabled before the post so a second tap cannot send the same offer again; it stays disabled
    // even if the offer is not credited.
    if (auto* b = row->Find("Do") ? row->Find("Do")->GetComponent<Button>() : nullptr) b->interactable = false;
    client->Post("complete", {{"OFFER_ID", offerId}}, [this, alive = alive_](const nlohmann::json* answer) {
      if (!*alive || !statusText) return;
      statusText->SetText(answer ? "Points earned: " + std::to_string(IntOf(*answer, "POINTS")) : "Not credited.");
    });
  }
  void Finish(bool destroy) {
    if (finished_) return;
    finished_ = true;
    if (destroy) GameObject::Destroy(gameObject());
    if (auto done = std::move(dismissed)) done();
  }
  // Owned jointly with the pending callbacks, so it outlives the component; OnDestroy sets it to
  // false.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  bool finished_ = false;
};

HEMLINE_REGISTER_COMPONENT(DesktopOfferList);
// Rows and its template use Bind rather than Optional because Load uses the template without a
// null check; the two texts are checked wherever they are used.
HEMLINE_BIND_TABLE(DesktopOfferList, Optional(&DesktopOfferList::titleText, "Title"),
                   Optional(&DesktopOfferList::statusText, "Status"), Bind(&DesktopOfferList::rows, "Rows"),
                   Bind(&DesktopOfferList::rowTemplate, "Rows/Row"),
                   OnClick(&DesktopOfferList::DoOnClickClose, "Close", "DoOnClickClose"))

namespace {

class DesktopOfferwall : public OfferwallService {
 public:
  explicit DesktopOfferwall(std::shared_ptr<OfferwallClient> c) : client_(std::move(c)) {}

  // Sends nothing: it stores the id for later posts and succeeds for any id that is not empty.
  bool Connect(const std::string& userId) override {
    client_->userId = userId;
    return !userId.empty();
  }
  // The component's fields are filled before Load, which needs the client. Without a usable
  // overlay, dismissed runs inside this call.
  void ShowOfferList(std::function<void()> dismissed) override {
    GameObject* overlay = BuildOverlay("Platform/OfferList");
    auto* list = overlay ? overlay->GetComponent<DesktopOfferList>() : nullptr;
    if (!list) {
      if (dismissed) dismissed();
      return;
    }
    list->client = client_;
    list->dismissed = std::move(dismissed);
    list->Load();
  }
  // Sends the receipt ids the caller already holds and reads back three things. An answer with
  // POINTS 30, a receipt 7 of 50 and CLOSED [4] gives points 30, one receipt {7, 50} and closed
  // {4}. Missing arrays leave their lists empty, while a failed post reports false.
  void QueryBalance(const std::vector<int>& granted, std::function<void(bool, const OfferwallBalance&)> done) override {
    client_->Post("balance", {{"GRANTED", granted}}, [done](const nlohmann::json* answer) {
      OfferwallBalance b;
      if (!answer) {
        if (done) done(false, b);
        return;
      }
      b.points = IntOf(*answer, "POINTS");
      if (auto it = answer->find("RECEIPTS"); it != answer->end() && it->is_array())
        for (const nlohmann::json& r : *it) b.receipts.push_back({IntOf(r, "RECEIPT_ID"), IntOf(r, "POINTS")});
      if (auto it = answer->find("CLOSED"); it != answer->end() && it->is_array())
        for (const nlohmann::json& id : *it)
          if (id.is_number_integer()) b.closed.push_back(id.get<int>());
      if (done) done(true, b);
    });
  }
  void Spend(int points, std::function<void(bool, const OfferwallReceipt&)> done) override {
    client_->Post("spend", {{"POINTS", points}}, [done](const nlohmann::json* answer) {
      OfferwallReceipt r;
      if (answer) r = {IntOf(*answer, "RECEIPT_ID"), IntOf(*answer, "POINTS")};
      // A receipt without an id reads as 0 and counts as a failed spend, since the id is what
      // tells one grant from another.
      if (done) done(answer && r.id > 0, r);
    });
  }

 private:
  std::shared_ptr<OfferwallClient> client_;
};

}  // namespace

std::unique_ptr<RewardedVideoService> OpenDesktopRewardedVideo(DesktopVideoOptions options) {
  return std::make_unique<DesktopRewardedVideo>(options);
}

std::unique_ptr<OfferwallService> OpenDesktopOfferwall(OfferwallProvider provider, std::string serverBase,
                                                       std::function<HttpHeaders()> headers) {
  // One client serves every list this service opens; its userId stays empty until Connect.
  auto client = std::make_shared<OfferwallClient>();
  client->provider = provider;
  client->base = std::move(serverBase);
  client->headers = std::move(headers);
  return std::make_unique<DesktopOfferwall>(std::move(client));
}

}  // namespace hemline
