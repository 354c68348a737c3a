// The floor of a PNG export: libpng writing palette pixels already in memory, at the level the
// program's encoder uses (zlib's level 3) and libpng's own filter choice for a palette image.
// The pixels come from a file of the bench's: "WIDTH HEIGHT COLOURS\n", the colours as RGB
// bytes, then one index byte a pixel, row by row; it is read before the writing begins.
// Usage: libpng_palette PIXELS FILE
#include <png.h>

#include <cstdio>
#include <vector>

int main(int argc, char *argv[]) {
    if (argc != 3)
        return 2;
    std::FILE *in = std::fopen(argv[1], "rb");
    unsigned width = 0, height = 0, colours = 0;
    if (!in || std::fscanf(in, "%u %u %u", &width, &height, &colours) != 3 || colours > 256 ||
        std::fgetc(in) != '\n')
        return 1;
    std::vector<png_color> palette(colours);
    std::vector<unsigned char> pixels(std::size_t(width) * height);
    if (std::fread(palette.data(), 3, colours, in) != colours ||
        std::fread(pixels.data(), 1, pixels.size(), in) != pixels.size())
        return 1;
    std::fclose(in);

    std::FILE *out = std::fopen(argv[2], "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!out || !info || setjmp(png_jmpbuf(png)))
        return 1;
    png_init_io(png, out);
    png_set_compression_level(png, 3);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, palette.data(), int(colours));
    png_write_info(png, info);
    for (unsigned y = 0; y < height; ++y)
        png_write_row(png, pixels.data() + std::size_t(y) * width);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return std::fclose(out) == 0 ? 0 : 1;
}
