#include "Platform/DiarizationRuntime/PldaParameters.hpp"

#include <cctype>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>

#include <nlohmann/json.hpp>

#include "Platform/DiarizationRuntime/DiarizationError.hpp"
#include "TolvaCore/Base64.hpp"
#include "TolvaCore/CheckedNumber.hpp"

namespace tolva::DiarizationRuntime {

std::vector<double> readPldaPsi(const std::filesystem::path& path) {
    const auto unreadable = [&] {
        return DiarizationError(DiarizationError::Case::unreadablePldaParameters, path.string());
    };
    std::ifstream stream(path, std::ios::binary);
    if (!stream) throw unreadable();
    const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    std::string encoded;
    try {
        const auto json = nlohmann::json::parse(text);
        encoded = json.at("tensors").at("psi").at("data_base64").get<std::string>();
    } catch (const nlohmann::json::exception&) {
        throw unreadable();
    }
    std::string alphabet;
    for (const char c : encoded) {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/' || c == '=') alphabet += c;
    }
    const auto bytes = TolvaCore::base64Decode(alphabet);
    if (!bytes || bytes->size() < 4) throw unreadable();
    std::vector<double> psi(bytes->size() / 4);
    for (std::size_t i = 0; i < psi.size(); ++i) {
        float value;
        std::memcpy(&value, bytes->data() + 4 * i, 4);
        const auto finite = TolvaCore::finiteWithin(value, std::numeric_limits<double>::lowest(),
                                                    std::numeric_limits<double>::max());
        if (!finite) throw unreadable();
        psi[i] = *finite;
    }
    return psi;
}

}  // namespace tolva::DiarizationRuntime
