# The application icon, made at build time from the one source packaging/kelvarn.svg:
# PNGs at the hicolor sizes with rsvg-convert (librsvg2-bin), and for the Windows
# build an .ico that holds all of them, with ImageMagick's convert (imagemagick).
cmake_path(SET KELVARN_ICON_SVG NORMALIZE ${CMAKE_CURRENT_LIST_DIR}/../packaging/kelvarn.svg)
set(KELVARN_ICON_SIZES 16 24 32 48 64 128 256)

# Adds the commands that render kelvarn-SIZE.png for each size into `output_dir`,
# and sets `pngs_var` to their paths, smallest first. A target must depend on them.
function(kelvarn_render_icon_pngs output_dir pngs_var)
  find_program(RSVG_CONVERT rsvg-convert REQUIRED)
  set(pngs)
  foreach(size ${KELVARN_ICON_SIZES})
    set(png ${output_dir}/kelvarn-${size}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${output_dir}
      COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${KELVARN_ICON_SVG}
      DEPENDS ${KELVARN_ICON_SVG}
      COMMENT "Rendering the ${size}x${size} icon"
      VERBATIM)
    list(APPEND pngs ${png})
  endforeach()
  set(${pngs_var} ${pngs} PARENT_SCOPE)
endfunction()

# Adds the target `target` (built by default) that renders the PNGs into
# `output_dir`, and sets `pngs_var` to their paths, smallest first.
function(kelvarn_icon_pngs target output_dir pngs_var)
  kelvarn_render_icon_pngs(${output_dir} pngs)
  add_custom_target(${target} ALL DEPENDS ${pngs})
  set(${pngs_var} ${pngs} PARENT_SCOPE)
endfunction()

# Adds the target `target` (built by default) that writes `ico`, holding every
# size of the icon, for the Windows build; its resource script then names it:
#   IDI_ICON1 ICON "kelvarn.ico"
# Usage: kelvarn_windows_icon(kelvarn_ico ${CMAKE_CURRENT_BINARY_DIR}/kelvarn.ico)
function(kelvarn_windows_icon target ico)
  find_program(IMAGEMAGICK_CONVERT convert REQUIRED)
  get_filename_component(ico_dir ${ico} DIRECTORY)
  kelvarn_render_icon_pngs(${ico_dir}/icon-png pngs)
  add_custom_command(OUTPUT ${ico}
    COMMAND ${IMAGEMAGICK_CONVERT} ${pngs} ${ico}
    DEPENDS ${pngs}
    COMMENT "Making ${ico} from the icon's PNGs"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${ico})
endfunction()
