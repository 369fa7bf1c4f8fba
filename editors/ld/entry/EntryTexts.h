// Message ids that several of the ladder's entry dialogs show.
#pragma once

constexpr int IDS_SETTING_ERROR = 62207;
constexpr int IDS_OPERATOR_N = 63086;
