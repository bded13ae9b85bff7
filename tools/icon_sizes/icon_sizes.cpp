// Renders the smaller sizes of the window icon that a desktop's icon theme wants, from
// the 256 x 256 master, by an exact area average of our own, one PNG a size:
//
//   icon_sizes MASTER.png OUTDIR SIZE...          writes OUTDIR/icon-SIZE.png
//   icon_sizes --check MASTER.png DIR SIZE...     exit 1 unless DIR/icon-SIZE.png holds
//                                                 exactly the pixels it would write
//
// The average is integer arithmetic over premultiplied colour, so every machine computes
// the same pixels (a library's smooth scaling rounds differently from one processor to
// the next). The check compares decoded pixels, never PNG bytes, which change with zlib.
#include <QDir>
#include <QImage>
#include <QImageWriter>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Each target pixel covers a (n/size)-wide square of the master; in units of 1/size of a
// master pixel, master pixel j spans [j*size, (j+1)*size) and target pixel i spans
// [i*n, (i+1)*n), so every overlap is a whole number and the weights sum to n*n.
QImage AreaAverage(const QImage& master, int size) {
  const int n = master.width();
  QImage out(size, size, QImage::Format_ARGB32);
  for (int ty = 0; ty < size; ++ty) {
    for (int tx = 0; tx < size; ++tx) {
      std::uint64_t sum[4] = {0, 0, 0, 0};  // alpha, premultiplied red, green, blue
      const int y0 = ty * n, y1 = (ty + 1) * n, x0 = tx * n, x1 = (tx + 1) * n;
      for (int sy = y0 / size; sy * size < y1; ++sy) {
        const std::uint64_t wy = std::min(y1, (sy + 1) * size) - std::max(y0, sy * size);
        const QRgb* row = reinterpret_cast<const QRgb*>(master.constScanLine(sy));
        for (int sx = x0 / size; sx * size < x1; ++sx) {
          const std::uint64_t w = wy * (std::min(x1, (sx + 1) * size) - std::max(x0, sx * size));
          const QRgb p = row[sx];
          const std::uint64_t a = qAlpha(p);
          sum[0] += w * a;
          sum[1] += w * a * qRed(p);
          sum[2] += w * a * qGreen(p);
          sum[3] += w * a * qBlue(p);
        }
      }
      const std::uint64_t total = std::uint64_t(n) * n;  // the weights of one target pixel
      const std::uint64_t alpha = (sum[0] + total / 2) / total;
      auto channel = [&](std::uint64_t premultiplied) -> int {
        return sum[0] == 0 ? 0 : int((premultiplied + sum[0] / 2) / sum[0]);
      };
      out.setPixel(tx, ty, qRgba(channel(sum[1]), channel(sum[2]), channel(sum[3]), int(alpha)));
    }
  }
  return out;
}

QString SizePath(const char* dir, int size) {
  return QStringLiteral("%1/icon-%2.png").arg(QString::fromLocal8Bit(dir)).arg(size);
}

}  // namespace

int main(int argc, char** argv) {
  const bool check = argc > 1 && std::strcmp(argv[1], "--check") == 0;
  char** args = argv + (check ? 1 : 0);
  const int count = argc - (check ? 1 : 0);
  if (count < 4) {
    std::fputs("usage: icon_sizes [--check] MASTER.png DIR SIZE...\n", stderr);
    return 2;
  }
  const QImage master = QImage(QString::fromLocal8Bit(args[1])).convertToFormat(QImage::Format_ARGB32);
  if (master.isNull() || master.width() != master.height()) {
    std::fprintf(stderr, "icon_sizes: cannot read a square image from %s\n", args[1]);
    return 1;
  }
  int stale = 0;
  for (int i = 3; i < count; ++i) {
    const int size = std::atoi(args[i]);
    if (size <= 0 || size > master.width()) {
      std::fprintf(stderr, "icon_sizes: no size %s\n", args[i]);
      return 2;
    }
    const QImage scaled = AreaAverage(master, size);
    const QString path = SizePath(args[2], size);
    if (check) {
      const QImage kept = QImage(path).convertToFormat(QImage::Format_ARGB32);
      if (kept != scaled) {
        std::fprintf(stderr, "icon_sizes: %s is stale: cmake --build build --target icon_sizes_asset\n",
                     qPrintable(path));
        ++stale;
      }
      continue;
    }
    QImageWriter writer(path, "png");
    if (!writer.write(scaled)) {
      std::fprintf(stderr, "icon_sizes: cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
      return 1;
    }
  }
  if (check) {
    // A size the tool no longer renders would still be installed.
    const int kept = QDir(QString::fromLocal8Bit(args[2])).entryList({QStringLiteral("icon-*.png")}).size();
    if (kept != count - 3) {
      std::fprintf(stderr, "icon_sizes: %s holds %d sizes, the tool renders %d\n", args[2], kept, count - 3);
      ++stale;
    }
  }
  return stale == 0 ? 0 : 1;
}
