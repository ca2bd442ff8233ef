#pragma once

#include "app/user.h"
#include "platform/base/big_integer.h"

namespace Tallowick::Core {

/// Apart from `User`, so that only those who need big integers pay for their header.
struct User::BigCoin {
    static constexpr std::string_view FILENAME_BIGCOIN = "UserData_BigCoin";
    static constexpr bool USE_ENCODE_BIGCOIN = true;

    static const BigInteger& Value();
    /// Never below 0.
    static void SetValue(const BigInteger& value);
    static Event<const BigInteger&>& OnChangeBigCoinEvent();
};

}  // namespace Tallowick::Core
