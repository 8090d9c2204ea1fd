/*
 * Waits with GdiFlush for this thread's batched drawing calls; no connection is kept.
 */
#include "DisplayFlush.h"

#include <windows.h>

struct TDisplayFlush::TConnection {};

TDisplayFlush::TDisplayFlush() = default;

TDisplayFlush::~TDisplayFlush() = default;

void TDisplayFlush::operator()() {
  ::GdiFlush();
}
