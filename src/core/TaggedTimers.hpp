#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/loop/Scope.hpp"

namespace crag {

/// Scopes by name, for timers that one module starts and another pauses or cancels: `timers["myTimer"].after(...)`.
/// They last as long as the game, so whoever starts a timer here cancels it before what it reaches is gone.
class TaggedTimers {
public:
    explicit TaggedTimers(Loop& loop) : loop_(loop) {}

    Scope& operator[](std::string_view tag) { return scopes_.try_emplace(std::string{tag}, loop_).first->second; }

    void pause(std::string_view tag) { (*this)[tag].pause(); }
    void resume(std::string_view tag) { (*this)[tag].resume(); }
    void cancel(std::string_view tag) { (*this)[tag].cancel(); }

private:
    Loop& loop_;
    std::map<std::string, Scope> scopes_;
};

}  // namespace crag
