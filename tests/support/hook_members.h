#pragma once
// The members of a hook table (an aggregate of std::function members only) as a tuple of
// references, in declaration order, and their names as its header declares them: C++ has no
// reflection, so the count is found by aggregate initialisation, the members are reached by
// structured bindings and the names are read from the source.
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace bq::test {

// Converts to any member type; declared only, for the count below.
struct AnyMember {
  template <class T>
  operator T() const;
};

// How many members initialise `T` in aggregate initialisation.
template <class T, class... Given>
constexpr std::size_t MemberCount() {
  if constexpr (requires { T{Given{}..., AnyMember{}}; })
    return MemberCount<T, Given..., AnyMember>();
  else
    return sizeof...(Given);
}

inline constexpr std::size_t kMostHookMembers = 24;

// References to the members of `table`, in declaration order.
template <class T>
auto HookMembers(T& t) {
  constexpr std::size_t n = MemberCount<T>();
  static_assert(n >= 1 && n <= kMostHookMembers, "bind the new count below");
  // clang-format off
  if constexpr (n == 1) { auto& [a] = t; return std::tie(a); }
  else if constexpr (n == 2) { auto& [a, b] = t; return std::tie(a, b); }
  else if constexpr (n == 3) { auto& [a, b, c] = t; return std::tie(a, b, c); }
  else if constexpr (n == 4) { auto& [a, b, c, d] = t; return std::tie(a, b, c, d); }
  else if constexpr (n == 5) { auto& [a, b, c, d, e] = t; return std::tie(a, b, c, d, e); }
  else if constexpr (n == 6) { auto& [a, b, c, d, e, f] = t; return std::tie(a, b, c, d, e, f); }
  else if constexpr (n == 7) { auto& [a, b, c, d, e, f, g] = t; return std::tie(a, b, c, d, e, f, g); }
  else if constexpr (n == 8) { auto& [a, b, c, d, e, f, g, h] = t; return std::tie(a, b, c, d, e, f, g, h); }
  else if constexpr (n == 9) { auto& [a, b, c, d, e, f, g, h, i] = t; return std::tie(a, b, c, d, e, f, g, h, i); }
  else if constexpr (n == 10) { auto& [a, b, c, d, e, f, g, h, i, j] = t; return std::tie(a, b, c, d, e, f, g, h, i, j); }
  else if constexpr (n == 11) { auto& [a, b, c, d, e, f, g, h, i, j, k] = t; return std::tie(a, b, c, d, e, f, g, h, i, j, k); }
  else if constexpr (n == 12) { auto& [a, b, c, d, e, f, g, h, i, j, k, l] = t; return std::tie(a, b, c, d, e, f, g, h, i, j, k, l); }
  else if constexpr (n == 13) { auto& [a, b, c, d, e, f, g, h, i, j, k, l, m] = t; return std::tie(a, b, c, d, e, f, g, h, i, j, k, l, m); }
  else if constexpr (n == 14) { auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, o] = t; return std::tie(a, b, c, d, e, f, g, h, i, j, k, l, m, o); }
  else if constexpr (n == 15) { auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, o, p] = t; return std::tie(a, b, c, d, e, f, g, h, i, j, k, l, m, o, p); }
  else if constexpr (n == 16) { auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, o, p, q] = t; return std::tie(a, b, c, d, e, f, g, h, i, j, k, l, m, o, p, q); }
  else if constexpr (n == 17) { auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, o, p, q, r] = t; return std::tie(a, b, c, d, e, f, g, h, i, j, k, l, m, o, p, q, r); }
  else if constexpr (n == 18) { auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, o, p, q, r, s] = t; return std::tie(a, b, c, d, e, f, g, h, i, j, k, l, m, o, p, q, r, s); }
  else if constexpr (n == 19) { auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, o, p, q, r, s, u] = t; return std::tie(a, b, c, d, e, f, g, h, i, j, k, l, m, o, p, q, r, s, u); }
  else if constexpr (n == 20) { auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, o, p, q, r, s, u, v] = t; return std::tie(a, b, c, d, e, f, g, h, i, j, k, l, m, o, p, q, r, s, u, v); }
  else if constexpr (n == 21) { auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, o, p, q, r, s, u, v, w] = t; return std::tie(a, b, c, d, e, f, g, h, i, j, k, l, m, o, p, q, r, s, u, v, w); }
  else if constexpr (n == 22) { auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, o, p, q, r, s, u, v, w, x] = t; return std::tie(a, b, c, d, e, f, g, h, i, j, k, l, m, o, p, q, r, s, u, v, w, x); }
  else if constexpr (n == 23) { auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, o, p, q, r, s, u, v, w, x, y] = t; return std::tie(a, b, c, d, e, f, g, h, i, j, k, l, m, o, p, q, r, s, u, v, w, x, y); }
  else { auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, o, p, q, r, s, u, v, w, x, y, z] = t; return std::tie(a, b, c, d, e, f, g, h, i, j, k, l, m, o, p, q, r, s, u, v, w, x, y, z); }
  // clang-format on
}

// Whether each member of `table` is set, in declaration order.
template <class T>
std::vector<bool> HooksSet(T& table) {
  std::vector<bool> set;
  std::apply([&set](auto&... member) { (set.push_back(static_cast<bool>(member)), ...); },
             HookMembers(table));
  return set;
}

// A header's text without its // comments.
inline std::string HeaderText(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::stringstream read;
  read << file.rdbuf();
  return std::regex_replace(read.str(), std::regex("//[^\n]*"), "");
}

// The body of `struct name { ... }` in `text`, between its braces; "" when there is none.
inline std::string StructBody(const std::string& text, const std::string& name) {
  std::smatch head;
  if (!std::regex_search(text, head, std::regex("struct " + name + R"(\s*\{)"))) return {};
  const std::size_t open = std::size_t(head.position(0) + head.length(0));
  int depth = 1;
  std::size_t end = open;
  for (; end < text.size() && depth > 0; ++end) depth += text[end] == '{' ? 1 : text[end] == '}' ? -1 : 0;
  return text.substr(open, end - open - 1);
}

// The names of the std::function members of `struct name` in the header at `path`, in
// declaration order; a std::function inside another member's type belongs to that member.
inline std::vector<std::string> DeclaredHookNames(const std::filesystem::path& path,
                                                  const std::string& name) {
  const std::string body = StructBody(HeaderText(path), name);
  const std::string word = "std::function<";
  std::vector<std::string> names;
  for (std::size_t at = body.find(word); at != std::string::npos; at = body.find(word, at)) {
    std::size_t end = at + word.size();
    for (int depth = 1; depth > 0 && end < body.size(); ++end)
      depth += body[end] == '<' ? 1 : body[end] == '>' ? -1 : 0;
    std::smatch member;
    const std::string rest = body.substr(end);
    if (std::regex_search(rest, member, std::regex(R"(^\s*(\w+)\s*;)"))) names.push_back(member[1]);
    at = end;
  }
  return names;
}

// "folder/header.h StructName" for every struct under `root` that has std::function members.
inline std::set<std::string> StructsWithHooks(const std::filesystem::path& root) {
  std::set<std::string> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".h") continue;
    const std::string text = HeaderText(entry.path());
    const std::regex head(R"(struct (\w+)\s*\{)");
    for (std::sregex_iterator it(text.begin(), text.end(), head), last; it != last; ++it)
      if (!DeclaredHookNames(entry.path(), (*it)[1]).empty())
        found.insert(std::filesystem::relative(entry.path(), root).generic_string() + " " +
                     (*it)[1].str());
  }
  return found;
}

}  // namespace bq::test
