#pragma once

// JSON written straight into a text as the answer is worked out, indented by two spaces or on
// one line (JSON Lines). Written by hand because a batch answers a million requests a second and
// a tree of nlohmann values per answer costs more than the answer itself; nlohmann still escapes
// every string that needs it.

#include <cstdint>
#include <string>
#include <string_view>

namespace calc
{

class TJsonWriter
{
public:
    // compact: one line, no spaces; else two-space indents and a final newline.
    TJsonWriter(std::string &out, bool compact);

    TJsonWriter &BeginObject();
    TJsonWriter &EndObject();
    TJsonWriter &BeginArray();
    TJsonWriter &EndArray();
    // The member's name; its value follows.
    TJsonWriter &Key(std::string_view name);

    TJsonWriter &String(std::string_view text);
    TJsonWriter &Integer(std::int64_t value);
    // Plain decimal, the shortest that reads back to the same double: never an exponent.
    TJsonWriter &Number(double value);
    TJsonWriter &Null();

    // {"index": i, "name": ...}
    TJsonWriter &Named(std::int32_t index, std::string_view name);

private:
    // An object or an array, by its bracket.
    TJsonWriter &Open(char bracket);
    TJsonWriter &Close(char bracket);
    void BeforeValue();
    void NewLine();

    std::string &Out;
    bool Compact;
    bool AfterKey = false;
    // Per open object or array, nothing in it yet. A fixed depth: no allocation per answer.
    static constexpr int MaxDepth = 8;
    bool Empty[MaxDepth] = {};
    int Depth = 0;
};

// The shortest plain decimal that reads back to the same double, as JSON and CSV write it.
void AppendNumber(std::string &out, double value);

} // namespace calc
