// PersistentCall: a button press bound in a scene file to an operation of a component:
//   {"target": "/Controller", "component": "GirlSpa", "method": "Next"}
//   {"target": "/Controller", "component": "GirlMakeup", "method": "ShowScrollers", "arg": 2}
#pragma once

#include <functional>
#include <string>

namespace henna {

struct PersistentCall {
    std::string target;            ///< object path as written in the file
    std::string component;         ///< registered component type on that object
    std::string method;            ///< registered operation name
    std::function<void()> invoke;  ///< bound when the scene is built
};

}  // namespace henna
