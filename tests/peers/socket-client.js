// node socket-client.js ADDRESS TOKEN
// Connects, prints one line for each thing that happens, and leaves after a "pingPong".
const [address, token] = process.argv.slice(2);
const socket = require('socket.io-client-4').io(address, {
    path: '/v1/socket.io/',
    transports: ['websocket'],
    query: {t: token},
    reconnection: false,
});

socket.on('connect_error', error => console.log(error.data?.type ?? error.message));
socket.on('userData', payload => {
    console.log(payload);
    socket.emit('pingPong', '', () => {
        console.log('acknowledged');
        socket.close();
    });
});
