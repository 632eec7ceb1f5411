// RewarderVideoEvent: the multicast notification raised when a rewarded video was watched to
// the end. Handlers run in the order they were attached.
#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace henna::game {

class RewarderVideoEvent {
  public:
    using Handler = std::function<void(bool result)>;

    /// Attaches a handler; keep the token to detach it.
    int Attach(Handler handler) {
        handlers_.emplace_back(++lastToken_, std::move(handler));
        return lastToken_;
    }
    void Detach(int token) {
        std::erase_if(handlers_, [token](const auto& h) { return h.first == token; });
    }
    [[nodiscard]] bool empty() const { return handlers_.empty(); }
    [[nodiscard]] std::size_t size() const { return handlers_.size(); }
    /// Calls every handler attached now (a handler may detach itself or others).
    void Raise(bool result) {
        auto snapshot = handlers_;
        for (auto& [token, handler] : snapshot) {
            const bool stillAttached =
                std::any_of(handlers_.begin(), handlers_.end(),
                            [t = token](const auto& h) { return h.first == t; });
            if (stillAttached) handler(result);
        }
    }

  private:
    std::vector<std::pair<int, Handler>> handlers_;
    int lastToken_ = 0;
};

}  // namespace henna::game
