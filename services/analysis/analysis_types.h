/*
 * Fixes the numbers behind the account, gender and mission kinds; Unknown is -1 where 0 already
 * names a real kind.
 */
#pragma once
#include <cstdint>

enum class AccountType : int32_t {
    Default = 0,
    QQ = 1,
    WeChat = 2,
    Google = 3,
    Other = 999,
};

enum class GenderType : int32_t {
    Unknown = -1,
    Male = 0,
    Female = 1,
};

enum class MissionType : int32_t {
    Unknown = -1,
    Guide = 0,
    Daily = 1,
    Weekly = 2,
    Monthly = 3,
    Activity = 4,
    Story = 5,
    Challenge = 6,
    Other = 100,
};
