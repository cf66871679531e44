#pragma once

#include <functional>

namespace nuffo {

// How a desktop stand-in answers on a later tick: it hands the answer to this, which runs it then.
using Later = std::function<void(std::function<void()>)>;

}  // namespace nuffo
