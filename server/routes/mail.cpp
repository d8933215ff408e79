// /mail/mail_load, /mail/mail_delete (receiving a mail), /mail/mail_read.
#include "server/routes/routes.h"

namespace hemline::server {
namespace {

ApiReply MailLoad(Call& call) {
  ApiReply reply;
  // Replaces the default empty object, so a player without mail gets [] and the reply has the same
  // shape either way.
  reply.data = nlohmann::json::array();
  for (const Mail& mail : call.services.storage.ListMail(call.userId, call.services.now())) {
    reply.data.push_back(
        {{"MAIL_NO", mail.mailNo},
         {"EXPIRE_START_DT", FormatLocalTime(mail.startsAt)},
         {"EXPIRE_END_DT", FormatLocalTime(mail.endsAt)},
         {"MAIL_INFO", {{"title", mail.title}, {"message", mail.message}, {"item", RewardItemsJson(mail.items)}}}});
  }
  return reply;
}

ApiReply MailDelete(Call& call) {
  auto mails = call.body.IntArray("DELETE_MAILS", 100);
  // An empty list is refused before storage is asked, so it is not mistaken for mail that is
  // already gone.
  if (mails.empty()) return Fail(ResultCode::MissingRequiredParameters, "DELETE_MAILS is empty");
  // Storage gives one outcome for the whole list, not one per mail. Whatever is not Done is
  // answered as AlreadyDeleteMail, so the reply cannot say which number was at fault.
  if (call.services.storage.DeleteMail(call.userId, mails, call.services.now()) == MailOutcome::Done) return {};
  return Fail(ResultCode::AlreadyDeleteMail);
}

ApiReply MailRead(Call& call) {
  auto mails = call.body.IntArray("READ_MAILS", 100);
  if (mails.empty()) return Fail(ResultCode::MissingRequiredParameters, "READ_MAILS is empty");
  // The same pattern as MailDelete: one outcome covers all the numbers sent, and anything but Done
  // becomes AlreadyReadMail.
  if (call.services.storage.ReadMail(call.userId, mails, call.services.now()) == MailOutcome::Done) return {};
  return Fail(ResultCode::AlreadyReadMail);
}

}  // namespace

void AddMailRoutes(std::vector<GameRoute>& routes) {
  routes.push_back({"/mail/mail_load", true, true, MailLoad});
  routes.push_back({"/mail/mail_delete", true, true, MailDelete});
  routes.push_back({"/mail/mail_read", true, true, MailRead});
}

}  // namespace hemline::server
