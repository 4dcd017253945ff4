#include "sheet/app/ui/program_start.h"

namespace farn6 {

const char kShtUsage[] =
    "usage:\n"
    "  sht [FILE]                         start the program, opening FILE "
    "(.shw or an old d*.jsf)\n"
    "  sht --convert IN OUT [--force]     read IN (current or version-2 data "
    "sheet), write OUT as .shw\n"
    "  sht --import OUT.shw BORELOG [--force]\n"
    "                                     a new data sheet from a bore-log "
    "file\n"
    "                                     (.qbw, .jkw or .skw): heading, "
    "layers,\n"
    "                                     N-values and samples\n"
    "  sht --export OUT FILE.shw [--page N] [--dpi N] [--form 1|2]\n"
    "                                     OUT.pdf: every page in one PDF at "
    "true size;\n"
    "                                     OUT.png / OUT.svg: one file per page "
    "(OUT-1.png, ...)\n"
    "  sht --pattern TYPE OUT [--size WxH] [--fill F] [--variant V] [--dpi "
    "N]\n"
    "                                     the figure of soil pattern TYPE at "
    "true size\n"
    "                                     in a W x H mm rectangle (default "
    "8.2x20)\n"
    "  sht --legend OUT [--dpi N]         the legend of every soil pattern in "
    "PtnvcJG.ndx\n"
    "                                     on A4 pages (OUT.pdf, .png or "
    ".svg)\n"
    "  sht --seed                         fill the installation folder with "
    "the default content\n"
    "  An existing OUT is replaced only with --force; an OUT starting with "
    "\"-\" is\n"
    "  refused (name such a file ./-x).\n"
    "  sht --version | --help\n";

}  // namespace farn6
