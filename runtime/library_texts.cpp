#include "runtime/library_texts.h"

#include <cstdlib>
#include <memory>

namespace runtime {

void* AllocateLibraryText(std::uint32_t size) { return std::malloc(size == 0 ? 1 : size); }

void ReleaseLibraryText(char* block) { std::free(block); }

Text AdoptLibraryText(char* block) {
  if (block == nullptr) return {};
  // The block goes back to the runtime even when copying the text runs out of memory.
  const std::unique_ptr<char, void (*)(char*)> owned(block, ReleaseLibraryText);
  return Text(owned.get());
}

}  // namespace runtime
