# Embeds the project's version block into a program or library (read back by GetFileVersionString).
function(spirex_add_version_block target)
endfunction()
