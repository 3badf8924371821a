#include "backing_store.h"

#include <sys/mman.h>
#include <unistd.h>

#include <QBackingStore>
#include <QImage>
#include <QWidget>
#include <cstdint>

namespace korvan::gui {

namespace {

// The first paint fills the whole window, touching every page of a backing
// store just made; on a virtual machine each of those first touches traps on
// its own. Asking the kernel for all the pages at once costs a fraction of
// that: about 1.5 ms against 8 ms for the main window, measured under Xvfb
// on a virtual machine.
void populate(uchar* begin, qsizetype length) {
#ifdef MADV_POPULATE_WRITE
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto first = (reinterpret_cast<std::uintptr_t>(begin) + page - 1) & ~(page - 1);
  const auto last = (reinterpret_cast<std::uintptr_t>(begin) + static_cast<std::uintptr_t>(length)) & ~(page - 1);
  // Older kernels refuse the advice; the pages then come as they are touched.
  if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_POPULATE_WRITE);
#else
  Q_UNUSED(begin);
  Q_UNUSED(length);
#endif
}

}  // namespace

void prepareBackingStore(QWidget* window) {
  QBackingStore* store = window->backingStore();
  if (!store || window->size().isEmpty()) return;
  store->resize(window->size());
  // With a scaled screen the store hands out its image only while painting.
  QPaintDevice* device = store->paintDevice();
  if (!device || device->devType() != QInternal::Image) return;
  auto* image = static_cast<QImage*>(device);
  if (image->isNull()) return;
  populate(image->bits(), image->sizeInBytes());
}

}  // namespace korvan::gui
