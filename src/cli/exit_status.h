// Exit statuses of talvoren-cli.
#pragma once

constexpr int ExitAllOk = 0;
constexpr int ExitCheckFailed = 1;
constexpr int ExitInvalidInput = 2;
constexpr int ExitFault = 3;
constexpr int ExitUsage = 64;
