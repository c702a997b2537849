# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT

# Read by cpack before each generator runs. Without dpkg-shlibdeps CPack
# writes a .deb with no library in its Depends and says so in one line that
# is easily missed; apt would then install her without Qt.
if(CPACK_GENERATOR STREQUAL "DEB" AND CPACK_DEBIAN_PACKAGE_SHLIBDEPS)
    # On the PATH, as a shell finds it: cpack would also look beside itself,
    # which a test that hides it from the PATH cannot reach.
    find_program(FUMORI_DPKG_SHLIBDEPS dpkg-shlibdeps NO_CMAKE_SYSTEM_PATH)
    if(NOT FUMORI_DPKG_SHLIBDEPS)
        message(FATAL_ERROR "dpkg-shlibdeps is not on the PATH, so the package could not name the libraries "
                            "fumori needs. Install dpkg-dev (sudo apt-get install dpkg-dev) and run cpack again.")
    endif()
endif()
