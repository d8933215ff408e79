/*
 * Holds a fixed list of text keys as plain data, with no logic of its own. The array is a
 * compile-time constant that any includer can loop over directly, and its length follows from the
 * initializer. Its entries are keys, not texts, so a reader still has to look each one up in a
 * content set.
 */
#pragma once
// Texts that the game's own screens look up by key (toasts, popups, formats):
// the lint asks every content set for them and the generated large set has them.

namespace hemline::tools {

// Being inline, the array is one object shared by all the source files that include it. Entries
// are C string pointers, so compare their contents and not the pointers. The name_ keys come first
// and the desc_ keys after them, each group in ascending order without duplicates; keeping that
// order makes a repeated key easy to spot. The numbers have gaps, so a key cannot be derived by
// counting up from its neighbour.
inline constexpr const char* kScreenTextKeys[] = {
    "name_100003", "name_100005", "name_100006", "name_100007", "name_100010", "name_110002", "name_110004",
    "name_120002", "name_120014", "name_130003", "name_130008", "name_130009", "name_130012", "name_140005",
    "name_140008", "name_140013", "name_140015", "name_140016", "name_150008", "name_150013", "name_150014",
    "name_150015", "name_150017", "name_150018", "name_150019", "name_150020", "name_150021", "name_190001",
    "name_200003", "name_200010", "name_220004", "name_230007", "name_230010", "name_230011", "name_230012",
    "name_240003", "name_240004", "name_900001", "name_900002", "name_900004", "name_900007", "name_900012",
    "name_900013", "name_900019", "name_900021", "desc_100001", "desc_100006", "desc_100008", "desc_110001",
    "desc_110002", "desc_110003", "desc_120002", "desc_120003", "desc_120004", "desc_120006", "desc_130002",
    "desc_130004", "desc_130005", "desc_130006", "desc_130007", "desc_130009", "desc_130012", "desc_130017",
    "desc_130018", "desc_130019", "desc_130022", "desc_130023", "desc_140001", "desc_140002", "desc_140003",
    "desc_140006", "desc_140007", "desc_140008", "desc_150002", "desc_150003", "desc_150004", "desc_150005",
    "desc_150006", "desc_150007", "desc_150010", "desc_150011", "desc_170001", "desc_170004", "desc_180001",
    "desc_190002", "desc_190003", "desc_190004", "desc_190005", "desc_200002", "desc_200003", "desc_200004",
    "desc_200007", "desc_210002", "desc_210003", "desc_230005", "desc_230006", "desc_230007", "desc_230008",
    "desc_230009", "desc_230012", "desc_230013", "desc_250001", "desc_250002", "desc_870001", "desc_870003",
    "desc_870004", "desc_870005", "desc_870006", "desc_870007", "desc_900001", "desc_900005", "desc_900006",
    "desc_900007", "desc_900008", "desc_900009", "desc_900012", "desc_900017", "desc_900019", "desc_900022",
    "desc_900033", "desc_900035", "desc_900037", "desc_900038", "desc_900039", "desc_900041", "desc_900045",
    "desc_900046", "desc_900047", "desc_900048", "desc_900049", "desc_900050", "desc_900052", "desc_900056",
    "desc_900057", "desc_900058", "desc_900059",
};

}  // namespace hemline::tools
