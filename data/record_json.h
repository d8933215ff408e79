#pragma once
// The saved form of the player record: one JSON object whose members are the
// User members under their own names ("Gold" and "Ticket" included), int map
// keys as decimal text, date keys as ISO 8601 date-time text, nested records
// with their members in declared order.
//
// Reading never throws: an absent member keeps its initial value; a member of
// the wrong type, an unreadable map key or element, and an unknown member are
// skipped and reported, one text per problem ("dicWearData.5001.getCount:
// expected an integer").
#include <chrono>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace hemline {

class User;

std::string WriteUserRecord(const User& user);
nlohmann::ordered_json UserRecordToJson(const User& user);

// Reads `data` into `user` (members not in `data` keep what `user` has).
std::vector<std::string> ReadUserRecord(const nlohmann::json& data, User& user);
std::vector<std::string> ReadUserRecord(const nlohmann::ordered_json& data, User& user);
// Parses the text first; a text that is not a JSON object is one problem and reads nothing.
std::vector<std::string> ReadUserRecordText(const std::string& text, User& user);

// "2026-12-23T00:00:00" for a date key; accepts a date with or without a time part.
std::string DateKeyText(const std::chrono::sys_days& day);
bool ParseDateKey(const std::string& text, std::chrono::sys_days& day);

}  // namespace hemline
