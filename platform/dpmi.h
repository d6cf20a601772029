// Stand-ins for the DOS extender's memory services.
#pragma once
#include <stddef.h>

// Interrupt-time code and data were locked against paging; here nothing pages
// them out, so locking does nothing.
void LockMemory(const void* address, size_t size);
// Free memory in kilobytes, for the debug lines that show it.
long FreeMemoryKb();
