# QUORRAVEL_SITE_ADDRESS: the site the window's web buttons open, set here
# alone. The window gets it as a definition (src/app/CMakeLists.txt), the
# Debian package as its Homepage and its copyright file's Source, so the two
# cannot differ. A reserved example host (RFC 2606): the makers' real site is
# not ours to name.
set(QUORRAVEL_SITE_ADDRESS "http://hanzi.example")
