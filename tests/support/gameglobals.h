// The game's global variables, each with a way to save and put back its
// value, so that the test kit can start every test from the values a fresh
// process has. The table itself is written by list_globals.py at build time
// from the `extern` lines of the game's headers.
#pragma once
#include <stddef.h>
#include <string.h>

#include <atomic>
#include <type_traits>

struct GameGlobal {
  const char* name;
  size_t size;  // bytes of its value; 0 for one that is not a plain value
  void (*save)(void* to);
  void (*restore)(const void* from);
};

namespace gameglobals_detail {
template <typename T>
struct IsAtomic : std::false_type {};
template <typename T>
struct IsAtomic<std::atomic<T>> : std::true_type {
  using Value = T;
};
}  // namespace gameglobals_detail

template <auto& G>
GameGlobal MakeGameGlobal(const char* name) {
  using T = std::remove_reference_t<decltype(G)>;
  using Trait = gameglobals_detail::IsAtomic<T>;
  if constexpr (Trait::value) {
    using V = typename Trait::Value;
    return GameGlobal{name, sizeof(V),
                      [](void* to) {
                        V v = G.load();
                        memcpy(to, &v, sizeof v);
                      },
                      [](const void* from) {
                        V v;
                        memcpy(&v, from, sizeof v);
                        G.store(v);
                      }};
  } else if constexpr (std::is_trivially_copyable_v<T>) {
    return GameGlobal{name, sizeof(T), [](void* to) { memcpy(to, static_cast<const void*>(&G), sizeof(T)); },
                      [](const void* from) { memcpy(static_cast<void*>(&G), from, sizeof(T)); }};
  } else {
    return GameGlobal{name, 0, nullptr, nullptr};
  }
}

extern const GameGlobal kGameGlobals[];
extern const size_t kGameGlobalCount;
