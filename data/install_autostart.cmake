# Installs the system's autostart entry where the prefix installed to keeps
# its configuration (/etc for /usr), naming the program under that prefix.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr" OR CMAKE_INSTALL_PREFIX STREQUAL "/")
  set(vorl_etc "/etc")
else()
  set(vorl_etc "${CMAKE_INSTALL_PREFIX}/etc")
endif()
file(READ "${VORL_AUTOSTART_TEMPLATE}" vorl_entry)
string(REPLACE "@VORL_AUTOSTART_PROGRAM@"
       "${CMAKE_INSTALL_PREFIX}/${VORL_LIBEXECDIR}/vorlboot/vorlboot-autostart" vorl_entry "${vorl_entry}")
file(WRITE "${VORL_AUTOSTART_STAGING}/vorlboot.desktop" "${vorl_entry}")
file(INSTALL DESTINATION "${vorl_etc}/xdg/autostart" TYPE FILE
     PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
     FILES "${VORL_AUTOSTART_STAGING}/vorlboot.desktop")
