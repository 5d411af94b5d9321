#include "common/number_text.h"

namespace mz {

std::string number_text(long long value) {
    if (value < 0) {
        return std::to_string(value);  // already starts with "-"
    }
    return " " + std::to_string(value);
}

}  // namespace mz
